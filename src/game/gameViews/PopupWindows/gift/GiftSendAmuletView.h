#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "platform/display/Scale9Image.h"

namespace zelvo {

class BigGoldButton;
class CustomTextInput;
class ExternalResourceImage;
class FacebookButton;
class InGamePlayersList;
class ListConnector;
class NotInGamePlayersList;

// The send-talisman window: the big window with the title picture in place of the text header.
// `createContent` (once the window stands) builds, for a player without a social-network token,
// only the prompt "Play with your / friends!" and "Login with Facebook"; otherwise, from the top:
// the amulet's picture and name, a separator, the in-game heading and list, a separator, the
// invitable heading with the filter input at its right end, the invitable list and the disabled
// "Send Talisman". One friend can be selected across both lists; Send is enabled whenever one of
// them reports a selection and, when pressed, is disabled and asks for the send with
// "send_request" (an in-game friend) or "send_request_not_in_game" (an invitable friend).
class GiftSendAmuletView : public BigWindowView {
public:
    static constexpr const char* SEND_BUTTON = "Send Talisman";
    static constexpr const char* IN_GAME_PLAYERS_LABEL = "Zelvo Vadar players ({num})";
    static constexpr const char* NOT_IN_GAME_PLAYERS_LABEL = "You friends might want to play in Zelvo Vadar ({num})";
    static constexpr double LIST_X = 142;
    static constexpr double LIST_WIDTH = 610;
    static constexpr double IN_GAME_HEIGHT = 80;
    static constexpr double NOT_IN_GAME_HEIGHT = 150;
    static constexpr double FILTER_DELAY = 0.5;

    // The heading's text with {num} replaced.
    static std::string heading(const std::string& label, int count);

    void createContent();
    // Enables or disables Send; enabling also ends the wait for a send's result.
    void isEnable(bool value);
    // The controller sent nothing for the pressed row: Send stays disabled, and the next
    // selection in either list enables it again.
    void sendDropped() { sending_ = false; }
    // Whether the press of Send would need the full-screen mode left: an offline in-game friend
    // or an invitable friend is selected.
    bool checkCheckedItemFS() const;

    const std::shared_ptr<platform::display::Image>& titlePicture() const { return title_; }
    const std::shared_ptr<ExternalResourceImage>& amuletPicture() const { return amuletPicture_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& amuletName() const { return amuletName_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& inGameHeading() const { return inGameHeading_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& notInGameHeading() const { return notInGameHeading_; }
    const std::shared_ptr<InGamePlayersList>& inGameList() const { return inGameList_; }
    const std::shared_ptr<NotInGamePlayersList>& notInGameList() const { return notInGameList_; }
    const std::shared_ptr<CustomTextInput>& filter() const { return filter_; }
    const std::shared_ptr<BigGoldButton>& sendButton() const { return send_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& loginPrompt() const { return prompt_; }
    const std::shared_ptr<FacebookButton>& loginButton() const { return login_; }

    void dispose() override;

protected:
    void createComponent_Header() override;

private:
    void createLoginPrompt();
    void createLists();
    std::shared_ptr<platform::display::Scale9Image> addSeparator(double y);
    std::shared_ptr<platform::canvas::GpuTextField> addHeading(const std::string& text, double y);
    void updateSendGiftState();
    void onSendGiftClick();
    void onFilter();
    double windowWidth() const;

    bool built_ = false;
    // From the press of Send until the controller reports the result (`isEnable(true)`).
    bool sending_ = false;
    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<ExternalResourceImage> amuletPicture_;
    std::shared_ptr<platform::canvas::GpuTextField> amuletName_;
    std::shared_ptr<platform::display::Scale9Image> separator1_;
    std::shared_ptr<platform::display::Scale9Image> separator2_;
    std::shared_ptr<platform::canvas::GpuTextField> inGameHeading_;
    std::shared_ptr<platform::canvas::GpuTextField> notInGameHeading_;
    std::shared_ptr<InGamePlayersList> inGameList_;
    std::shared_ptr<NotInGamePlayersList> notInGameList_;
    std::shared_ptr<CustomTextInput> filter_;
    std::shared_ptr<BigGoldButton> send_;
    std::shared_ptr<ListConnector> connector_;
    std::shared_ptr<platform::canvas::GpuTextField> prompt_;
    std::shared_ptr<FacebookButton> login_;
    platform::core::ListenerId inGameChecked_ = 0;
    platform::core::ListenerId notInGameChecked_ = 0;
    platform::core::ListenerId notInGameUpdated_ = 0;
};

}  // namespace zelvo
