/*
 * Shows a data provider's items through a small set of reused renderers placed on a layer that
 * reports the size of the whole content. Changes to the data, factory, layout or label function
 * only set flags and invalidate. draw then measures the first item, sizes the layer, lets
 * ScrollContainer::draw settle the view and scroll range, and calls refreshRows last, because rows
 * depend on all of these. Scrolling between draws goes straight to refreshRows. Renderers move
 * between active_, keyed by item index, and pool_.
 */
#include "platform/controls/List.h"

#include <algorithm>
#include <utility>

#include "platform/controls/DefaultListItemRenderer.h"
#include "platform/controls/VerticalLayout.h"

namespace platform::controls {

// The content of a list: the shown rows, reporting the size of all rows as its bounds, so that
// the scroll range covers rows that have no renderer.
class List::ItemLayer : public display::Sprite {
public:
    void size(Point s) { size_ = s; }
    // Ignores the children, so the scroll range does not shrink to the few rows present. The
    // container asks in the layer's own space, where the box needs no transformation.
    Rectangle getBounds(const DisplayObject* targetSpace) const override {
        Rectangle box{0, 0, size_.x, size_.y};
        if (targetSpace == this) return box;
        return getTransformationMatrix(targetSpace).transformRect(box);
    }

private:
    Point size_;
};

List::List() : layer_(std::make_shared<ItemLayer>()), layout_(std::make_shared<VerticalLayout>()) {
    content(layer_);
}

// The listeners capture this, and the shared collection may outlive the list.
List::~List() {
    if (data_)
        for (auto id : dataListeners_) data_->removeEventListener(id);
}

void List::dataProvider(std::shared_ptr<ListCollection> data) {
    if (data_ == data) return;
    if (data_)
        for (auto id : dataListeners_) data_->removeEventListener(id);
    dataListeners_.clear();
    data_ = std::move(data);
    if (data_) {
        for (const char* type : {ListCollection::ADD_ITEM, ListCollection::REMOVE_ITEM, ListCollection::REPLACE_ITEM,
                                 ListCollection::UPDATE_ITEM, ListCollection::RESET}) {
            std::string name = type;
            dataListeners_.push_back(data_->addEventListener(name, [this, name](core::Event& e) {
                const int* index = e.dataAs<int>();
                // -1 stands for an event without an index, as RESET is.
                onData(name, index ? *index : -1);
            }));
        }
    }
    // A swapped provider is treated as a reset, so shown rows take items from the new data, or
    // leave when it is null.
    onData(ListCollection::RESET, -1);
}

// An update touches only the row showing that item and skips the layout, since all rows share one
// size; an item not shown is read when its row next gets a renderer.
void List::onData(const std::string& type, int index) {
    if (type == ListCollection::UPDATE_ITEM) {
        auto it = active_.find(index);
        if (it != active_.end() && data_) it->second->data(data_->getItemAt(index));
        return;
    }
    if (!data_ || data_->length() == 0) typicalKnown_ = false;
    // Adding or removing shifts the items behind it, so any shown row may now stand for another
    // item: after an insert at 0, row 3 shows the former item 2.
    rebind_ = true;
    readjustLayout();
}

void List::itemRendererFactory(ItemRendererFactory f) {
    factory_ = std::move(f);
    dropRenderers();
    typicalKnown_ = false;
    readjustLayout();
}

void List::layout(std::shared_ptr<Layout> l) {
    // layout_ is never null, which draw, itemSize and refreshRows rely on.
    layout_ = l ? std::move(l) : std::make_shared<VerticalLayout>();
    readjustLayout();
}

void List::labelFunction(LabelFunction f) {
    labelFunction_ = std::move(f);
    rebind_ = true;
    invalidate();
}

std::string List::defaultItemToLabel(const std::any& item) {
    // The pointer form of any_cast gives null on another type instead of throwing, so an int item,
    // for example, yields an empty label.
    if (const auto* s = std::any_cast<std::string>(&item)) return *s;
    if (const auto* c = std::any_cast<const char*>(&item)) return *c ? *c : "";
    return "";
}

std::string List::itemToLabel(const std::any& item) const {
    return labelFunction_ ? labelFunction_(item) : defaultItemToLabel(item);
}

std::shared_ptr<ListItemRenderer> List::rendererAt(int index) const {
    auto it = active_.find(index);
    return it == active_.end() ? nullptr : it->second;
}

// A pooled renderer still carries its old index and item; the caller must set both. The owner is
// set once, when the renderer is made.
std::shared_ptr<ListItemRenderer> List::takeRenderer() {
    if (!pool_.empty()) {
        auto r = std::move(pool_.back());
        pool_.pop_back();
        return r;
    }
    std::shared_ptr<ListItemRenderer> r = factory_ ? factory_() : nullptr;
    if (!r) r = std::make_shared<DefaultListItemRenderer>();
    r->owner(this);
    return r;
}

void List::dropRenderers() {
    for (auto& [i, r] : active_) r->removeFromParent(true);
    active_.clear();
    for (auto& r : pool_) r->dispose();
    pool_.clear();
}

// Uses row 0's renderer if it is shown; otherwise it borrows one and leaves it in the pool, where
// refreshRows can take it for a row.
void List::measureTypical() {
    if (typicalKnown_ || !data_ || data_->length() == 0) return;
    std::shared_ptr<ListItemRenderer> r = rendererAt(0);
    if (!r) {
        r = takeRenderer();
        r->index(0);
        r->data(data_->getItemAt(0));
        pool_.push_back(r);
    }
    r->validate();
    typical_ = {r->actualWidth(), r->actualHeight()};
    typicalKnown_ = true;
}

Point List::typicalItemSize() {
    validate();
    return typical_;
}

Point List::itemSize(double viewWidth, double viewHeight) const {
    return layout_->stretchesItems() ? layout_->stretchedItem(typical_, viewWidth, viewHeight) : typical_;
}

void List::draw() {
    // The container's draw may correct the scroll position and so call scrollPositionChanged; the
    // flag holds that back, and the rows are refreshed once at the end.
    drawing_ = true;
    measureTypical();
    // The layout's content for the view inside the paddings; the container measures it next.
    const double vw = std::max(0.0, actualWidth() - paddingLeft() - paddingRight());
    const double vh = std::max(0.0, actualHeight() - paddingTop() - paddingBottom());
    const int count = data_ ? data_->length() : 0;
    layer_->size(count > 0 ? layout_->measureUniform(count, itemSize(vw, vh), vw, vh) : Point{});
    // size() only stores the value and raises no event, while the container's draw measures
    // content only when it is flagged dirty.
    markContentDirty();
    ScrollContainer::draw();
    drawing_ = false;
    refreshRows();
}

void List::scrollPositionChanged() {
    if (isInitialized() && !drawing_) refreshRows();
}

// The range is half open. Leaving rows are pooled before entering ones are filled: moving from
// 0..4 to 2..6 pools rows 0 and 1, then row 5 takes the renderer of row 1 and row 6 that of row 0.
// Without items or a typical size the range is empty and every row is pooled.
void List::refreshRows() {
    const int count = data_ ? data_->length() : 0;
    const double vw = viewPortWidth(), vh = viewPortHeight();
    const Point item = itemSize(vw, vh);
    std::pair<int, int> range{0, 0};
    if (count > 0 && typicalKnown_)
        range = layout_->visibleRange(count, item, Rectangle{horizontalScrollPosition(), verticalScrollPosition(), vw, vh});
    for (auto it = active_.begin(); it != active_.end();) {
        if (it->first >= range.first && it->first < range.second) {
            ++it;
            continue;
        }
        layer_->removeChild(it->second.get());
        pool_.push_back(std::move(it->second));
        it = active_.erase(it);
    }
    for (int i = range.first; i < range.second; ++i) {
        // Creates an empty slot for a row not yet shown, which the next test fills.
        auto& slot = active_[i];
        if (!slot) {
            slot = takeRenderer();
            slot->index(i);
            slot->data(data_->getItemAt(i));
            layer_->addChild(slot);
        } else if (rebind_) {
            slot->index(i);
            slot->data(data_->getItemAt(i));
        }
        // Kept rows are placed again too, since the view, layout or item count may have changed.
        const Point p = layout_->positionOf(i, count, item, vw, vh);
        slot->x(p.x);
        slot->y(p.y);
        slot->setSize(item.x, item.y);
    }
    rebind_ = false;
}

void List::dispose() {
    if (data_)
        for (auto id : dataListeners_) data_->removeEventListener(id);
    // Emptied so that the destructor, which walks the same ids, does not remove them again.
    dataListeners_.clear();
    // Pooled renderers are not on the layer, so disposing the display tree would not reach them.
    for (auto& r : pool_) r->dispose();
    pool_.clear();
    active_.clear();
    ScrollContainer::dispose();
    layer_.reset();
}

}  // namespace platform::controls
