#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/Pages/all/PageAllTimeView.h"

namespace zelvo {

class FacebookButton;

// The friends board: no pinned own row, the default points caption and, for a guest (no
// social-network token), a prompt to log in inside the row list instead of any rows, and no
// spinner.
class PageFriendsView : public PageAllTimeView {
public:
    static constexpr const char* PROMPT = "Play with your\nfriends!";
    static constexpr const char* LOGIN = "Login with Facebook";

    void init(std::int32_t position, std::int32_t zelvo) override;
    void initListData(const ScorePlayerList::Records& items, std::int32_t position, std::int32_t zelvo = 0,
                      ScoreUserPrototipe::CallBack friendCallBack = nullptr) override;

    const std::shared_ptr<platform::display::Sprite>& loginPrompt() const { return prompt_; }
    const std::shared_ptr<FacebookButton>& loginButton() const { return loginButton_; }
    static bool isGuest();

    void dispose() override;

protected:
    bool hasPinnedRow() const override { return false; }
    bool showsSpinner() const override { return !isGuest(); }

private:
    void showLoginPrompt();

    std::shared_ptr<platform::display::Sprite> prompt_;
    std::shared_ptr<FacebookButton> loginButton_;
};

}  // namespace zelvo
