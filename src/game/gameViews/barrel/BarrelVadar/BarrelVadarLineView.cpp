/*
 * Keeps a drum's turn and places its faces by it. Changes to the turn after construction go
 * through the stafPosition setter, which reduces the angle and hands it to the faces, whether the
 * step comes from moveByPosition or, while moving, from the frame listener. Until createFaces has
 * run there are no faces, so a change is merely stored.
 */
#include "gameViews/barrel/BarrelVadar/BarrelVadarLineView.h"

#include "platform/display/Events.h"
#include "utils/globals/InterfaceMagicVars.h"

namespace zelvo {

BarrelVadarLineView::BarrelVadarLineView(int lineNumber)
    : lineNumber_(lineNumber), stafPosition_(InterfaceMagicVars::BARREL_VADAR_START_POSITIONS) {
    addEventListener(platform::display::EnterFrameEvent::ENTER_FRAME, [this] { onEnterFrame(); });
}

void BarrelVadarLineView::stafPosition(double degrees) {
    stafPosition_ = degrees;
    // A step past either end wraps once: 350 plus 33 gives 383, stored as 23, and -10 becomes 350.
    if (stafPosition_ > 360) stafPosition_ -= 360;
    if (stafPosition_ < 0) stafPosition_ += 360;
    // A jump of more than a turn (never made by the drums themselves) is reduced all the way.
    stafPosition_ = BarrelSlotShaft::normalize(stafPosition_);
    layoutFaces();
}

void BarrelVadarLineView::isStatic(bool value) {
    isStatic_ = value;
    for (auto& face : faces_) face->isStatic(value);
}

void BarrelVadarLineView::createFaces(const std::shared_ptr<BarrelSlotShaft::Symbols>& symbols) {
    for (auto& face : faces_) {
        removeChild(face.get());
        face->dispose();
    }
    faces_.clear();
    for (int k = 0; k < InterfaceMagicVars::BARREL_VADAR_COUNT; ++k) {
        auto face = addChild(std::make_shared<BarrelSlotShaft>(k, lineNumber_, symbols, FACE_SPACING * k + stafPosition_));
        face->isStatic(isStatic_);
        face->createSlotNewImg();
        face->angle(FACE_SPACING * k + stafPosition_);
        faces_.push_back(face);
    }
}

void BarrelVadarLineView::layoutFaces() {
    // The sums are not reduced here: at a turn of 350, face 10 is given 680.
    for (std::size_t k = 0; k < faces_.size(); ++k) faces_[k]->angle(FACE_SPACING * static_cast<double>(k) + stafPosition_);
}

void BarrelVadarLineView::onEnterFrame() {
    if (moving_) stafPosition(stafPosition_ + speed_);
}

void BarrelVadarLineView::dispose() {
    faces_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
