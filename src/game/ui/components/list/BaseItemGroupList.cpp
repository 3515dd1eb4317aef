/*
 * Holds a render for each accepted record and leaves their placing to a layout plugin. The rows,
 * their keys and the map from key to index describe the same order, so an insertion or removal
 * changes all three and renumbers the map from that point on. Changes to the scroll point, visible
 * area or row width go to the plugin and end in draw, which also frees the rows removed since the
 * last layout. init must come first, because draw does nothing without a plugin.
 */
#include "ui/components/list/BaseItemGroupList.h"

#include <cmath>

#include "ui/components/list/BaseItemRender.h"
#include "ui/components/list/plugins/VerticalListPosition.h"
#include "utils/DebugTrace.h"

namespace zelvo {

namespace pj = platform::json;
namespace pd = platform::display;

void BaseItemGroupList::init() {
    positionPlugin_ = createPositionPlugin();
    // A row height set before init is held in the field and reaches the plugin here.
    if (positionPlugin_) positionPlugin_->itemHeight(itemHeight_);
}

std::unique_ptr<IListPluginRender> BaseItemGroupList::createPositionPlugin() {
    return std::make_unique<VerticalListPosition>();
}

std::shared_ptr<IScrollItemRender> BaseItemGroupList::getScrollItemNewInstance() {
    return std::make_shared<BaseItemRender>();
}

std::shared_ptr<IScrollItemRender> BaseItemGroupList::createNewItem(const pj::Json& record) {
    auto render = getScrollItemNewInstance();
    // The record is parsed before init because init builds the row's pieces from the parsed view
    // data.
    render->parseData(record);
    render->init();
    return render;
}

// The number 17 and the text "17" both give the key "17"; the text "abc" gives itself, marked as a
// token. A record without the field gets "0", so a second such record counts as a duplicate.
BaseItemGroupList::Key BaseItemGroupList::keyOf(const pj::Json& record) const {
    const pj::Json* value = pj::find(record, idFieldName_);
    if (value && value->is_string() && std::isnan(pj::numberOf(*value))) return {value->get<std::string>(), true};
    return {std::to_string(value ? pj::toInt(*value) : 0), false};
}

int BaseItemGroupList::getItemIndex(int id) const {
    auto it = itemIdsHash_.find(std::to_string(id));
    return it == itemIdsHash_.end() ? -1 : it->second;
}

std::shared_ptr<IScrollItemRender> BaseItemGroupList::getItemById(int id) {
    const int index = getItemIndex(id);
    return index >= 0 && index < int(items_.size()) ? items_[std::size_t(index)] : nullptr;
}

std::shared_ptr<IScrollItemRender> BaseItemGroupList::addItem(const pj::Json& record, int position, bool update) {
    const Key key = keyOf(record);
    // A duplicate adds nothing and returns null, so callers must check the result; tokens skip
    // this test.
    if (!key.token && itemIdsHash_.count(key.text)) return nullptr;
    auto render = createNewItem(record);
    const int count = int(items_.size());
    // -1 asks for appending and is not reported. With 3 rows, 0 to 3 are accepted, where 3 inserts
    // at the end, and 5 is traced and appended.
    if (position != -1 && (position < 0 || position > count)) {
        DebugTrace::write("BaseItemGroupList.addItem: position " + std::to_string(position) + " outside 0.." +
                          std::to_string(count) + ", the row is appended");
        position = -1;
    }
    if (position == -1) {
        render->position(count);
        items_.push_back(render);
        itemKeys_.push_back(key.text);
    } else {
        render->position(position);
        items_.insert(items_.begin() + position, render);
        itemKeys_.insert(itemKeys_.begin() + position, key.text);
        // The rows from here on have moved up by one, so their map entries are filed again from
        // the keys.
        updateHash(position);
    }
    itemIdsHash_[key.text] = render->position();
    setupItemEvents(render);
    // Callers adding many rows pass false and call draw once at the end, which saves a layout per
    // row.
    if (update) draw();
    return render;
}

void BaseItemGroupList::removeById(int id, bool update) {
    const int index = getItemIndex(id);
    if (index < 0 || index >= int(items_.size())) return;
    auto render = items_[std::size_t(index)];
    removeItemEvents(render);
    // The entry must go before renumbering, which rewrites the keys of remaining rows but never
    // erases one.
    itemIdsHash_.erase(std::to_string(id));
    items_.erase(items_.begin() + index);
    itemKeys_.erase(itemKeys_.begin() + index);
    updateHash(index);
    // The render may still be in the display, so it is held here until draw has laid out the
    // remaining rows. With update false it waits for a later draw.
    removed_.push_back(render);
    if (update) draw();
}

void BaseItemGroupList::updateHash(int start) {
    for (int i = std::max(0, start); i < int(items_.size()); ++i) itemIdsHash_[itemKeys_[std::size_t(i)]] = i;
}

void BaseItemGroupList::updateContentPoint(double x, double y, bool) {
    currentContentPoint_ = {x, y};
    if (positionPlugin_) positionPlugin_->contentYPosition(y);
    draw();
}

void BaseItemGroupList::visibleRectangle(std::shared_ptr<pd::Rectangle> rectangle) {
    // The comparison is by pointer: changing the size inside the rectangle already held and
    // passing it again has no effect, so pass a new one.
    if (!rectangle || rectangle == visibleRectangle_) return;
    visibleRectangle_ = std::move(rectangle);
    if (positionPlugin_) positionPlugin_->visibleHeight(int(visibleRectangle_->height));
    draw();
}

// Unlike a new width, a new height lays nothing out by itself; it shows at the next draw.
void BaseItemGroupList::itemHeight(int value) {
    if (value == itemHeight_) return;
    itemHeight_ = value;
    if (positionPlugin_) positionPlugin_->itemHeight(value);
}

void BaseItemGroupList::itemWidth(int value) {
    if (value == itemWidth_) return;
    itemWidth_ = value;
    if (!positionPlugin_) return;
    positionPlugin_->itemWidth(value);
    draw();
}

void BaseItemGroupList::draw() {
    if (!positionPlugin_) return;
    if (items_.empty())
        clearDisplay();
    else
        positionPlugin_->exec(items_, *this);
    // Freeing comes after the layout, once the plugin has worked from a row list that no longer
    // holds the removed renders.
    freeRemoved();
}

void BaseItemGroupList::clearDisplay() {
    if (positionPlugin_) positionPlugin_->clear();
    removeChildren();
}

void BaseItemGroupList::freeRemoved() {
    // The list is emptied before the renders are freed, so a draw started during the freeing would
    // find nothing to free twice.
    auto gone = std::move(removed_);
    removed_.clear();
    for (auto& render : gone) render->removeFromParent(true);
}

pd::Rectangle BaseItemGroupList::getBounds(const pd::DisplayObject* targetSpace) const {
    // The box follows the row count and not the children: by default 12 rows of 30 report a height
    // of 360, however few are in the display.
    const pd::Rectangle box{0, 0, double(itemWidth_), reportedHeight()};
    if (targetSpace == this) return box;
    return getTransformationMatrix(targetSpace).transformRect(box);
}

void BaseItemGroupList::dispose() {
    if (disposed()) return;
    auto rows = std::move(items_);
    auto gone = std::move(removed_);
    items_.clear();
    removed_.clear();
    // Rows outside the visible area are not in the display, so they are freed through the row list
    // and not as children.
    for (auto& render : rows) render->removeFromParent(true);
    for (auto& render : gone) render->removeFromParent(true);
    itemKeys_.clear();
    itemIdsHash_.clear();
    visibleRectangle_.reset();
    if (positionPlugin_) {
        positionPlugin_->dispose();
        positionPlugin_.reset();
    }
    IScrollGroupList::dispose();
}

}  // namespace zelvo
