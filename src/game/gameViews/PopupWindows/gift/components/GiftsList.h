#pragma once

#include <memory>

#include "storage/gifts/IGiftList.h"
#include "ui/components/list/BaseList.h"

namespace zelvo {

class CollectGiftItemRender;

// The received-gifts list: one row of 90 px per gift, in the gift list's order, keyed by the
// gift's transaction id (a second gift of an id already shown gets no row). It passes a row's
// "collect" (data: the transaction id) on.
class GiftsList : public BaseList {
public:
    static constexpr int ITEM_HEIGHT = 90;
    static constexpr int ITEM_WIDTH = 800;

    // Sets the source from the gifts and fills the list when there are any.
    void createList(const IGiftList::GiftList& gifts);
    // Shows the rows of these gifts as done (the rows stay), then lays the container out again.
    void removeFromList(const IGiftList::GiftList& gifts);
    // The row of a transaction id, or none.
    std::shared_ptr<CollectGiftItemRender> rowOf(int transactionId) const;

    void dispose() override;

protected:
    std::shared_ptr<IScrollContainer> createScrollContainer() override;
    std::shared_ptr<IScrollGroupList> createScrollGroupList() override;
    void setupEvents() override;
    void removeEvents() override;
    void configureScrollGroupList() override;

private:
    platform::core::ListenerId collectListener_ = 0;
};

}  // namespace zelvo
