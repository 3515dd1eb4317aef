#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "storage/gifts/IGiftList.h"

namespace zelvo {

// The received-gifts window's model: the current player's gift list, whose every "remove" it
// passes on as "remove_item" with the same data (the list of gifts just removed) while the
// window is open; accepting a gift.
class GiftReceivedWindowModel : public BaseWindowModel {
public:
    static constexpr const char* REMOVE_ITEM = "remove_item";

    // The view data: the gift list's gifts.
    struct ViewData {
        IGiftList::GiftList list;
    };

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override { return ViewData{getCurrentPlayerGifts()}; }

    // The gift of that id in the current player's list, or none.
    std::shared_ptr<IGift> getGiftByTransactionId(int transaction_id) const;
    // A free-silver gift's amount joins the balance at once (the profile panel counts up to it);
    // then, for every type, the server is asked to accept the gift. An id not in the list: nothing.
    void acceptGift(int transaction_id);
    // The gifts of the current player's list as they stand.
    IGiftList::GiftList getCurrentPlayerGifts() const;

    void dispose() override;

private:
    std::weak_ptr<IGiftList> gifts_;
    platform::core::ListenerId removeListener_ = 0;
};

}  // namespace zelvo
