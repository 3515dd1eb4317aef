#pragma once

#include <cstdint>
#include <string>

#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"

namespace zelvo {

// What a board page's controller asks of its view.
class IPageView {
public:
    virtual ~IPageView() = default;

    // Shows the rows of `items` not shown yet, the player's place and points; `friendCallBack`
    // goes to the rows this call adds.
    virtual void initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo = 0,
                              ScoreUserPrototipe::CallBack friendCallBack = nullptr) = 0;
    virtual void removeFriend(const std::string& id) = 0;
    virtual int verticalScrollPosition() = 0;
    virtual int maxVerticalScrollPosition() = 0;
    // The pinned own row.
    virtual void showBlockSelf() = 0;
    virtual void hideBlockSelf() = 0;
};

}  // namespace zelvo
