/*
 * Lets a record start its row ticked, on top of the base's adding of the row.
 */
#include "gameViews/PopupWindows/gift/lists/ItemsList.h"

namespace zelvo {

std::shared_ptr<IScrollItemRender> ItemsList::addItem(const platform::json::Json& record, int position, bool update) {
    auto render = FriendsColumns::addItem(record, position, update);
    if (!render || !platform::json::readBool(record, "checked")) return render;
    if (auto* box = asCheck(render)) {
        box->checked(true);
        // Ticking may already have listed the row; the check prevents a second entry.
        if (!listed(render)) checkedItems_.push_back(render);
    }
    return render;
}

}  // namespace zelvo
