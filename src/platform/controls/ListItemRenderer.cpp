/*
 * Takes the item and row index a list assigns, invalidating for every item, even an equal one.
 */
#include "platform/controls/ListItemRenderer.h"

#include <utility>

namespace platform::controls {

ListItemRenderer::ListItemRenderer() = default;
ListItemRenderer::~ListItemRenderer() = default;

void ListItemRenderer::data(std::any item) {
    data_ = std::move(item);
    invalidate();
}

void ListItemRenderer::index(int i) { set(index_, i); }

}  // namespace platform::controls
