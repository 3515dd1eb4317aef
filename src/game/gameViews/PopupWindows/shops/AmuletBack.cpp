/*
 * Assembles the amulet store's background from back to front: shadow, window, heading, then text.
 * Each picture is optional and is skipped when it cannot be created, while the text is added in
 * every case.
 */
#include "gameViews/PopupWindows/shops/AmuletBack.h"

#include <cmath>

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
constexpr double WINDOW_WIDTH = 1100;
}

void AmuletBack::initClass() {
    // The text is made on every full run, so a second call stops here even if the window picture
    // was missing, and no child is added twice.
    if (window_ || text_) return;
    touchable(false);
    shadow_ = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG);
    if (shadow_) {
        // The shadow is 16 wider than the 1100 window, so starting at -8 leaves 8 showing on each
        // side.
        shadow_->x(-8);
        shadow_->y(-8);
        shadow_->width(SHADOW_WIDTH);
        shadow_->height(SHADOW_HEIGHT);
        addChild(shadow_);
    }
    window_ = MainTextureUI::createImgByName(MainTextureUI::AMULET_POPUP_BG);
    if (window_) addChild(window_);
    header_ = MainTextureUI::createImgByName(MainTextureUI::AMULET_HEADE);
    if (header_) {
        // Rounded down to whole units: a heading 401 wide gives 349.5 and lands at 349.
        header_->x(std::floor((WINDOW_WIDTH - header_->width()) / 2));
        header_->y(std::floor(HEADER_Y - header_->height() / 2));
        addChild(header_);
    }
    text_ = std::make_shared<platform::canvas::GpuTextField>(WINDOW_WIDTH, 300, TEXT, platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::STORE_FOOTER);
    text_->y(TEXT_Y);
    addChild(text_);
    // Done last, when all the children are in place.
    flatten();
}

void AmuletBack::dispose() {
    shadow_.reset();
    window_.reset();
    header_.reset();
    text_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
