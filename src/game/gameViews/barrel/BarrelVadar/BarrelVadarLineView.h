#pragma once

#include <memory>
#include <vector>

#include "gameViews/barrel/BarrelVadar/BarrelSlotShaft.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// One drum as drawn: its turn (`stafPosition`, degrees) and its eleven faces laid out for it.
// While it turns on its own, the turn grows by `speed` on every display frame.
class BarrelVadarLineView : public platform::display::Sprite {
public:
    // Degrees between neighbouring faces: 360 / 11 to the nearest whole number.
    static constexpr double FACE_SPACING = 33;

    explicit BarrelVadarLineView(int lineNumber);

    int lineNumber() const { return lineNumber_; }
    double stafPosition() const { return stafPosition_; }
    // Stores the turn reduced into 0..360 and lays the faces out for it.
    void stafPosition(double degrees);
    double speed() const { return speed_; }
    void speed(double degreesPerFrame) { speed_ = degreesPerFrame; }
    bool moving() const { return moving_; }
    // Starts or stops the turning on its own.
    void moving(bool value) { moving_ = value; }
    bool isStatic() const { return isStatic_; }
    // Marks the drum and its faces: static faces keep their symbols when they pass behind.
    void isStatic(bool value);

    // Turns the drum by that many degrees at once.
    void moveByPosition(double degrees) { stafPosition(stafPosition_ + degrees); }

    // Makes the eleven faces (disposing earlier ones), draws each and lays it out.
    void createFaces(const std::shared_ptr<BarrelSlotShaft::Symbols>& symbols);
    const std::vector<std::shared_ptr<BarrelSlotShaft>>& faces() const { return faces_; }

    void dispose() override;

private:
    void layoutFaces();
    void onEnterFrame();

    int lineNumber_;
    double stafPosition_;
    double speed_ = 0;
    bool moving_ = false;
    bool isStatic_ = false;
    std::vector<std::shared_ptr<BarrelSlotShaft>> faces_;
};

}  // namespace zelvo
