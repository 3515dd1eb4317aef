/*
 * Keeps a row of chakra icons in step with a list by adding what is missing and then placing the
 * whole line again. Icons are matched by chakra id, so the same list can be given repeatedly
 * without doubling them.
 */
#include "gameViews/StageFriendList/components/player/FreandUserChackras.h"

#include <algorithm>

#include "gameViews/userProfileAndFunds/userInfo/UserChackra.h"
#include "storage/chakra/ChakraVO.h"

namespace zelvo {

void FreandUserChackras::chakraWidth(int value) {
    width_ = value;
    // Both setters write the one step, so the later call decides it: width 12 and then height 15
    // gives a step of 16.
    step_ = value + 1;
}

void FreandUserChackras::chakraHeight(int value) {
    height_ = value;
    step_ = value + 1;
}

void FreandUserChackras::initClass(ChakraList chakras) {
    chakras_ = std::move(chakras);
    updateChackras();
}

void FreandUserChackras::updateChackras() {
    for (const auto& chakra : chakras_) {
        if (!chakra) continue;
        // Icons added earlier in this loop count too, so an id that occurs twice in the list gets
        // one icon.
        const bool shown =
            std::any_of(icons_.begin(), icons_.end(), [&](const auto& icon) { return icon->id() == chakra->id(); });
        if (shown) continue;
        auto icon = std::make_shared<UserChackra>();
        icon->chakraWidth = width_;
        icon->chakraHeight = height_;
        icon->initClass(chakra);
        addChild(icon);
        icons_.push_back(icon);
    }
    chackrasReposition();
}

void FreandUserChackras::chackrasReposition() {
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        icons_[i]->x(static_cast<double>(step_) * static_cast<double>(i));
        icons_[i]->y(0);
    }
}

void FreandUserChackras::dispose() {
    for (const auto& icon : icons_) icon->dispose();
    icons_.clear();
    chakras_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
