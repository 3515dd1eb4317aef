#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

class GiftSendAmuletModel;
class GiftSendAmuletView;
class IScrollItemRender;

// The send-talisman window (popup kind GIFT_SEND_AMULET), opened with {"amulet_id": id} from an
// owned amulet's column of the store. Its content is built once the window stands. A send to an
// in-game or an invitable friend goes through the model; its result sends "SendAmuletEvent"
// "send" with the road's type, and then, when the gift went out, the open store's column loses a
// copy, the talisman-sent confirmation opens for the receiver and this window closes (the
// confirmation opens also when this window has gone meanwhile); when it did not, Send is
// enabled again. The close button sends "SendAmuletEvent" "close" first.
class GiftSendAmuletController : public BaseWindowController {
public:
    GiftSendAmuletController() { popupType = SYSTEM_TYPE; }

    std::shared_ptr<GiftSendAmuletView> giftView() const;
    std::shared_ptr<GiftSendAmuletModel> giftModel() const;

    void dispose() override;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void initView() override;
    void setupEvents() override;
    void removeEvents() override;
    void onCloseHandler(platform::core::Event& event) override;

private:
    void onSendGift(const std::shared_ptr<IScrollItemRender>& row);
    void onSendGiftNotInGame(const std::shared_ptr<IScrollItemRender>& row);
    static void finishSend(const std::weak_ptr<GiftSendAmuletController>& popup,
                           const std::shared_ptr<GiftSendAmuletModel>& model, const std::string& type, bool sent);

    platform::core::ListenerId sendListener_ = 0;
    platform::core::ListenerId sendNotInGameListener_ = 0;
};

}  // namespace zelvo
