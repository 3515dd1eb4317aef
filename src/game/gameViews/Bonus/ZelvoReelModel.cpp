/*
 * Links the popup's life to the sound and the wheels: showing ducks the music and starts them,
 * hiding restores the volume before the base class closes.
 */
#include "gameViews/Bonus/ZelvoReelModel.h"

#include "gameViews/Bonus/ZelvoReelController.h"
#include "gameViews/barrel/BarrelSounds.h"

namespace zelvo {

ZelvoReelModel::ZelvoReelModel() {
    mWidth = 910;
    mHeight = 731;
    mPaddingX = 0;
    mPaddingY = 0;
}

void ZelvoReelModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    ProtoPopupModel::initClass(view, obj);
    // Copied now, so controller() must be called before initClass; otherwise the callback keeps an
    // empty pointer and closing does nothing.
    std::weak_ptr<ZelvoReelController> controller = controller_;
    closePopup([controller] {
        if (auto c = controller.lock()) c->close();
    });
}

void ZelvoReelModel::afterShow() {
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume(EmbdedSounds::ZELVO_CUE, 25);
    if (auto c = controller_.lock()) c->reelsStartMove();
}

void ZelvoReelModel::hide() {
    if (auto* sounds = barrel_sounds::service()) sounds->controlledVolume(EmbdedSounds::ZELVO_CUE, 100);
    ProtoPopupModel::hide();
}

void ZelvoReelModel::dispose() {
    controller_.reset();
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
