#include "gameViews/barrel/Icons/pBarrelSlot.h"

namespace zelvo {

namespace {

pBarrelSlot::Art& installed() {
    static pBarrelSlot::Art art;
    return art;
}

}  // namespace

void pBarrelSlot::art(Art source) { installed() = std::move(source); }

std::shared_ptr<platform::display::Image> pBarrelSlot::picture(const std::string& frame) {
    return installed().picture ? installed().picture(frame) : nullptr;
}

std::shared_ptr<platform::display::MovieClip> pBarrelSlot::movie(const std::string& prefix) {
    return installed().movie ? installed().movie(prefix) : nullptr;
}

void pBarrelSlot::place(platform::display::DisplayObject& object) const {
    object.width(mCurrentWidth);
    object.x(-mCurrentWidth / 2);
}

}  // namespace zelvo
