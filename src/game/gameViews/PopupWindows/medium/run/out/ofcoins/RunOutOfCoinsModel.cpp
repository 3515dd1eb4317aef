/*
 * Sets the size and starts the sound before the base set-up runs, so the base already finds both
 * dimensions filled in.
 */
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsModel.h"

#include "gameViews/barrel/BarrelSounds.h"

namespace zelvo {

void RunOutOfCoinsModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
    barrel_sounds::play(EmbdedSounds::MESSAGE);
    ProtoPopupModel::initClass(view, obj);
}

}  // namespace zelvo
