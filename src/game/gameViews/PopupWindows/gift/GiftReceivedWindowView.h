#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BigWindowView.h"
#include "storage/gifts/IGiftList.h"

namespace zelvo {

class BigGoldButton;
class GiftsList;

// The received-gifts window: the big window with the title picture "collect gifts"; once placed
// (`createContent`), the list of the gifts, 800 by 455, and "Send Gifts" centred under it. It
// passes a row's "collect" on (data: the transaction id) and reports "send_new_gift" when
// "Send Gifts" is tapped, which stays disabled from then on.
class GiftReceivedWindowView : public BigWindowView {
public:
    static constexpr const char* SEND_NEW_GIFT = "send_new_gift";
    static constexpr const char* COLLECT = "collect";
    static constexpr const char* BTN_TITLE_SEND = "Send Gifts";
    static constexpr double LIST_WIDTH = 800;
    static constexpr double LIST_HEIGHT = 455;
    static constexpr double LIST_Y = 110;
    static constexpr double BUTTON_GAP = 25;
    static constexpr double TITLE_Y = 20;

    void createContent();
    // Shows the rows of the gifts as done; nothing without a list or without gifts.
    void removeContent(const IGiftList::GiftList& gifts);

    const std::shared_ptr<GiftsList>& list() const { return list_; }
    const std::shared_ptr<BigGoldButton>& sendButton() const { return sendButton_; }
    const std::shared_ptr<platform::display::Image>& titlePicture() const { return title_; }

    void dispose() override;

protected:
    void createComponent_Header() override;

private:
    void onSendClick();

    std::shared_ptr<platform::display::Image> title_;
    std::shared_ptr<GiftsList> list_;
    std::shared_ptr<BigGoldButton> sendButton_;
    platform::core::ListenerId collectListener_ = 0;
    platform::core::ListenerId sendListener_ = 0;
};

}  // namespace zelvo
