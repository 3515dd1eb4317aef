#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

class GiftSendSilverModel;
class GiftSendSilverView;

// The free-silver window (popup kind GIFT_SEND_SILVER), opened without data by the received-gifts
// window and at the end of a spin. Its content is built once the window stands. A send
// ("send_request" of the view) sends "sendfreesilver_popup" "send" with the number of friends as
// `_valueToSum`, has the model make the one game request and closes the window without the
// "close" event; the close button sends "sendfreesilver_popup" "close" first.
class GiftSendSilverController : public BaseWindowController {
public:
    std::shared_ptr<GiftSendSilverView> silverView() const;
    std::shared_ptr<GiftSendSilverModel> silverModel() const;

    void dispose() override;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void initView() override;
    void setupEvents() override;
    void removeEvents() override;
    void onCloseHandler(platform::core::Event& event) override;

private:
    void onSendRequest(platform::core::Event& event);

    platform::core::ListenerId sendListener_ = 0;
};

}  // namespace zelvo
