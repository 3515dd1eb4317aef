#pragma once

#include "gameViews/PopupWindows/Score/components/Pages/base/PageModel.h"

namespace zelvo {

// The friends board: command SCORES_FRIENDS, rows `scoresFriends`, place `by_friends_list`. Its rows
// are emptied before every request (the page's list keeps what it shows), so clearing leaves
// them; cleared also when the page goes.
class PageFriendsModel : public PageModel {
public:
    PageFriendsModel();
    void loadData() override;
    void dispose() override;

protected:
    void clearItems() override;
};

}  // namespace zelvo
