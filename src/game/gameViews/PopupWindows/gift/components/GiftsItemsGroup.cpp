/*
 * Turns the list's records into gift rows and relays the rows' events. A record carries only an
 * index, so the gifts must be handed over before rows are made from it. Each row's two listener
 * ids are kept under the row's address, which lets them be taken off again when the row goes or
 * the group is disposed.
 */
#include "gameViews/PopupWindows/gift/components/GiftsItemsGroup.h"

#include "gameViews/PopupWindows/gift/components/CollectSilverFriendItemRender.h"
#include "storage/gifts/GiftVO.h"
#include "ui/components/list/plugins/AllDrawPlugin.h"

namespace zelvo {

namespace pj = platform::json;

std::unique_ptr<IListPluginRender> GiftsItemsGroup::createPositionPlugin() { return std::make_unique<AllDrawPlugin>(); }

std::shared_ptr<IScrollItemRender> GiftsItemsGroup::createNewItem(const pj::Json& record) {
    const int index = pj::readInt(record, GIFT_INDEX);
    // An index outside the gifts, or an empty entry there, leaves no gift: the row is then a
    // talisman row that reads the record itself.
    const auto gift = index >= 0 && index < int(gifts_.size()) ? gifts_[std::size_t(index)] : nullptr;
    std::shared_ptr<CollectGiftItemRender> row;
    const std::string type = gift ? gift->type() : std::string(GiftVO::TYPE_AMULET);
    if (type == GiftVO::TYPE_AMULET) row = std::make_shared<CollectGiftItemRender>();
    else if (type == GiftVO::TYPE_SILVER) row = std::make_shared<CollectSilverItemRender>();
    else row = std::make_shared<CollectSilverFriendItemRender>();
    if (gift) row->parseData(*gift);
    else row->parseData(record);
    row->init();
    return row;
}

void GiftsItemsGroup::setupItemEvents(const std::shared_ptr<IScrollItemRender>& render) {
    // The row holds these handlers and the group holds the row, so a strong pointer here would
    // form a cycle that keeps both alive.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    Listeners hooks;
    hooks.collect = render->addEventListener(CollectGiftItemRender::COLLECT, [weak](platform::core::Event& event) {
        if (auto self = weak.lock()) self->dispatchEventWith(CollectGiftItemRender::COLLECT, false, event.data());
    });
    hooks.removed = render->addEventListener(CollectGiftItemRender::REMOVED, [weak](platform::core::Event& event) {
        auto self = std::static_pointer_cast<GiftsItemsGroup>(weak.lock());
        if (!self) return;
        // The pointer form of any_cast gives null for data that is not an int, and such an event
        // is ignored.
        if (const auto* id = std::any_cast<int>(&event.data())) self->removeById(*id);
    });
    listeners_[render.get()] = hooks;
}

void GiftsItemsGroup::removeItemEvents(const std::shared_ptr<IScrollItemRender>& render) {
    auto it = listeners_.find(render.get());
    // A row without an entry is left alone, so a second call for the same row does nothing.
    if (it == listeners_.end()) return;
    render->removeEventListener(it->second.collect);
    render->removeEventListener(it->second.removed);
    listeners_.erase(it);
}

void GiftsItemsGroup::dispose() {
    if (disposed()) return;
    // Must run before the base dispose, while the rows are still in items_ and can give up their
    // listeners.
    for (const auto& row : items_) removeItemEvents(row);
    listeners_.clear();
    gifts_.clear();
    BaseItemGroupList::dispose();
}

}  // namespace zelvo
