#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/BigWindowView.h"

namespace zelvo {

class BigGoldButton;
class CustomTextInput;
class DeselectAllButton;
class FacebookButton;
class MultiNotInGamePlayersList;

// The free-silver window: the big window with the title picture in place of the text header.
// `createContent` (once the window stands) builds, for a player without a social-network token,
// only the prompt "Play with your / friends!" and "Login with Facebook"; otherwise, from the top:
// the description, the filter input with the disabled "Deselect All" at its right, the friends
// list (which loads itself), the counter "Total friends: (n/50)" and the disabled "Send Silver".
// Both buttons are enabled while a friend is ticked. "Send Silver" disables itself and asks for
// the send with "send_request", whose data is the ticked rows in ticking order
// (`GiftSendSilverModel::Rows`).
class GiftSendSilverView : public BigWindowView {
public:
    static constexpr const char* DESCRIPTION_TEXT =
        "Send free silver coins to your friends (will not be deducted from your balance)";
    static constexpr const char* TOTAL_FRIENDS_TEXT = "Total friends: ({selected}/{max_selected})";
    static constexpr const char* BUTTON_SEND_SILVER = "Send Silver";
    static constexpr const char* BUTTON_DESELECT_ALL = "Deselect All";
    static constexpr double LIST_WIDTH = 610;
    static constexpr double LIST_HEIGHT = 300;
    static constexpr double FILTER_WIDTH = 470;
    static constexpr double FILTER_HEIGHT = 44;
    static constexpr double DESELECT_WIDTH = 150;
    static constexpr double DESELECT_HEIGHT = 45;
    static constexpr double FILTER_DELAY = 0.5;

    // The counter's text with {selected} and {max_selected} replaced.
    static std::string counterText(int selected, int maxSelected);

    void createContent();

    const std::shared_ptr<platform::display::Image>& titlePicture() const { return title_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<CustomTextInput>& filter() const { return filter_; }
    const std::shared_ptr<DeselectAllButton>& deselectButton() const { return deselect_; }
    const std::shared_ptr<MultiNotInGamePlayersList>& list() const { return list_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& counter() const { return counter_; }
    const std::shared_ptr<BigGoldButton>& sendButton() const { return send_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& loginPrompt() const { return prompt_; }
    const std::shared_ptr<FacebookButton>& loginButton() const { return login_; }

    void dispose() override;

protected:
    void createComponent_Header() override;

private:
    void createFriends();
    void updateButtonsAndCounter();
    void onDeselectAll();
    void onSendClick();
    void onFilter();
    int maxSelected() const;
    double windowWidth() const;

    bool built_ = false;
    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<CustomTextInput> filter_;
    std::shared_ptr<DeselectAllButton> deselect_;
    std::shared_ptr<MultiNotInGamePlayersList> list_;
    std::shared_ptr<platform::canvas::GpuTextField> counter_;
    std::shared_ptr<BigGoldButton> send_;
    std::shared_ptr<platform::canvas::GpuTextField> prompt_;
    std::shared_ptr<FacebookButton> login_;
    platform::core::ListenerId checkedListener_ = 0;
    platform::core::ListenerId uncheckedListener_ = 0;
    platform::core::ListenerId initializedListener_ = 0;
};

}  // namespace zelvo
