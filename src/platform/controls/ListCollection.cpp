/*
 * Holds the items and turns each change into events. Every method checks its index first, so a bad
 * one throws with nothing changed, and announces last, so listeners already see the new contents.
 */
#include "platform/controls/ListCollection.h"

#include <stdexcept>
#include <string>

namespace platform::controls {

// size is the exclusive bound. addItemAt passes length() + 1 to allow appending: with 3 items,
// index 3 is accepted there but throws in getItemAt.
void ListCollection::checkIndex(int index, int size) const {
    if (index < 0 || index >= size)
        throw std::out_of_range("list index " + std::to_string(index) + " outside 0.." + std::to_string(size - 1));
}

// A negative index means the event carries no data.
void ListCollection::announce(const char* type, int index) {
    if (index >= 0)
        dispatchEventWith(type, false, index);
    else
        dispatchEventWith(type);
    dispatchEventWith(CHANGE);
}

const std::any& ListCollection::getItemAt(int index) const {
    checkIndex(index, length());
    return items_[static_cast<std::size_t>(index)];
}

void ListCollection::addItemAt(std::any item, int index) {
    checkIndex(index, length() + 1);
    items_.insert(items_.begin() + index, std::move(item));
    announce(ADD_ITEM, index);
}

std::any ListCollection::removeItemAt(int index) {
    checkIndex(index, length());
    // Moved out before the erase, so it can still be returned after the listeners have run.
    std::any item = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    announce(REMOVE_ITEM, index);
    return item;
}

void ListCollection::setItemAt(std::any item, int index) {
    checkIndex(index, length());
    items_[static_cast<std::size_t>(index)] = std::move(item);
    announce(REPLACE_ITEM, index);
}

void ListCollection::updateItemAt(int index) {
    checkIndex(index, length());
    announce(UPDATE_ITEM, index);
}

void ListCollection::removeAll() { data({}); }

void ListCollection::data(std::vector<std::any> items) {
    items_ = std::move(items);
    announce(RESET, -1);
}

}  // namespace platform::controls
