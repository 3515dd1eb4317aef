#pragma once

#include <any>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace platform::controls {

// The data of a list: items of any type, in order, announcing each change.
//
// Events (data: the item's index as an int, where there is one): "addItem", "removeItem",
// "replaceItem", "updateItem" (an item changed in place and its renderer should show it again),
// "reset" (the whole data replaced), and after each of them "change".
class ListCollection : public core::EventDispatcher {
public:
    static constexpr const char* ADD_ITEM = "addItem";
    static constexpr const char* REMOVE_ITEM = "removeItem";
    static constexpr const char* REPLACE_ITEM = "replaceItem";
    static constexpr const char* UPDATE_ITEM = "updateItem";
    static constexpr const char* RESET = "reset";
    static constexpr const char* CHANGE = "change";

    ListCollection() = default;
    explicit ListCollection(std::vector<std::any> items) : items_(std::move(items)) {}

    int length() const { return static_cast<int>(items_.size()); }
    // Throws std::out_of_range outside [0, length).
    const std::any& getItemAt(int index) const;
    const std::vector<std::any>& items() const { return items_; }

    void addItem(std::any item) { addItemAt(std::move(item), length()); }
    // Throws std::out_of_range outside [0, length].
    void addItemAt(std::any item, int index);
    // Returns the item taken out; throws std::out_of_range outside [0, length).
    std::any removeItemAt(int index);
    void setItemAt(std::any item, int index);
    // Tells the list that the item at `index` changed in place.
    void updateItemAt(int index);
    void removeAll();
    // Replaces every item.
    void data(std::vector<std::any> items);

private:
    void checkIndex(int index, int size) const;
    void announce(const char* type, int index);

    std::vector<std::any> items_;
};

}  // namespace platform::controls
