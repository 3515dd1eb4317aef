#include "gameViews/TopButtonPanel/ZelvoSlotButton.h"

#include "core/assets/GameAssets.h"
#include "ui/components/touch/TouchInjector.h"

namespace zelvo {

ZelvoSlotButton::~ZelvoSlotButton() {
    if (injector_) injector_->dispose();
}

void ZelvoSlotButton::initClass() {
    if (logo_) return;
    logo_ = GameAssets::getInstance().getImageSmall("game_topmenu_logo.png");
    if (!logo_) return;
    addChild(logo_);
    // The watcher holds the picture, not the button: no cycle of ownership.
    injector_ = std::make_shared<TouchInjector>(logo_);
}

void ZelvoSlotButton::dispose() {
    if (injector_) injector_->dispose();
    injector_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
