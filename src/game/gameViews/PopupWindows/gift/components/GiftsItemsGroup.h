#pragma once

#include <memory>
#include <unordered_map>

#include "storage/gifts/IGiftList.h"
#include "ui/components/list/BaseItemGroupList.h"

namespace zelvo {

// The rows of the received-gifts list, keyed by transaction id and all drawn at once, one under
// the other. The row class follows the gift's type: "amulet" a talisman row, "free_silver" a
// free-silver row, any other a friend's silver. It passes a row's "collect" on with the same
// data; a row's "removed" would take the row out (no row sends it).
//
// A record names its gift by the index "gift" into the gifts the list handed over.
class GiftsItemsGroup : public BaseItemGroupList {
public:
    static constexpr const char* GIFT_INDEX = "gift";

    void gifts(IGiftList::GiftList gifts) { gifts_ = std::move(gifts); }
    // Follows no scroll position: every row is on the display.
    void updateContentPoint(double = 0, double = 0, bool = false) override {}

    void dispose() override;

protected:
    std::unique_ptr<IListPluginRender> createPositionPlugin() override;
    std::shared_ptr<IScrollItemRender> createNewItem(const platform::json::Json& record) override;
    void setupItemEvents(const std::shared_ptr<IScrollItemRender>& render) override;
    void removeItemEvents(const std::shared_ptr<IScrollItemRender>& render) override;

private:
    IGiftList::GiftList gifts_;
    struct Listeners {
        platform::core::ListenerId collect = 0, removed = 0;
    };
    std::unordered_map<const IScrollItemRender*, Listeners> listeners_;
};

}  // namespace zelvo
