#pragma once

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

class GiftReceivedWindowModel;
class GiftReceivedWindowView;

// The received-gifts window. A row's Collect sends "collectgifts_popup" "collect" and, for a
// transaction id above 0 still in the gift list, accepts the gift; a free-silver gift first opens
// the send-free-silver window over this one. "Send Gifts" sends "send_gifts" and opens that
// window too. The close button (and Escape, which closes it as the button does) sends "close".
// The server's confirmation of an accepted gift shows its row as done while the window is open.
class GiftReceivedWindowController : public BaseWindowController {
public:
    std::shared_ptr<GiftReceivedWindowModel> giftsModel() const;
    std::shared_ptr<GiftReceivedWindowView> giftsView() const;

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void initModel(const std::any& data) override;
    void initView() override;
    void removeEvents() override;
    void onCloseHandler(platform::core::Event& event) override;

private:
    void onCollect(int transactionId);
    void onSendNewGift();
    void onRemoveItem(platform::core::Event& event);

    platform::core::ListenerId removeItemListener_ = 0;
    platform::core::ListenerId collectListener_ = 0;
    platform::core::ListenerId sendListener_ = 0;
};

}  // namespace zelvo
