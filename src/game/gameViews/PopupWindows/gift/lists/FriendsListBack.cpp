/*
 * Draws the field and column lines under a friend list, reusing the field and rebuilding the lines
 * only when the height changes.
 */
#include "gameViews/PopupWindows/gift/lists/FriendsListBack.h"

#include "ui/components/draw/VerticalLine.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void FriendsListBack::draw(double width, double height) {
    touchable(false);
    if (!field_) {
        field_ = MainTextureUI::Scale9ImageByName(MainTextureUI::GIFT_COMPONENT_BACKGROUND);
        if (field_) addChild(field_);
    }
    if (field_) {
        // For a list of 600 by 300 the field starts at -5, -5 and measures 610 by 310.
        field_->x(-INSET);
        field_->y(-INSET);
        field_->width(width + 2 * INSET);
        field_->height(height + 2 * INSET);
    }
    // The initial height_ of -1 differs from any real height, so the first draw creates both
    // lines, added after the field and so above it.
    if (height != height_) {
        for (auto* line : {&line1_, &line2_}) {
            if (*line) (*line)->removeFromParent(true);
            *line = std::make_shared<VerticalLine>();
            (*line)->init(static_cast<int>(height));
            addChild(*line);
        }
        height_ = height;
    }
    line1_->x(LINE_1);
    line2_->x(LINE_2);
}

void FriendsListBack::dispose() {
    field_.reset();
    line1_.reset();
    line2_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
