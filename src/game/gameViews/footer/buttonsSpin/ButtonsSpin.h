#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "utils/GameSprite.h"
#include "utils/components/buttonsSpin/ButtonSpinVersion2.h"

namespace zelvo {

// The two spin buttons of the footer: blue on the left (direction -1), red on the right (+1),
// each over its shadow and with its caption below. A click asks the game screen to spin. While a
// spin runs the button of its colour is chosen and the other disabled; in the storm both are
// chosen; `stop` puts both back up.
class ButtonsSpin : public GameSprite {
public:
    static constexpr const char* SOUND_BLUE = "spin_btn_generic_btn_blue";
    static constexpr const char* SOUND_RED = "spin_btn_generic_btn_red";

    void initClass();
    // Both buttons show the free spins left.
    void updateSpins();
    // Places the buttons for the layout width, symmetrically about the footer's middle.
    void resizeContent();
    void startRotation(double direction);
    void stormStart();
    void stop();

    double directionOfRotation() const { return mDirectionOfRotation_; }
    const std::shared_ptr<ButtonSpinVersion2>& leftButton() const { return mLeftButton_; }
    const std::shared_ptr<ButtonSpinVersion2>& rightButton() const { return mRigthtButton_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textLeft() const { return mTextLeft_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textRight() const { return mTextRight_; }
    // The shadows (nullptr when the skin's atlas is not loaded).
    const std::shared_ptr<platform::display::Image>& leftImage() const { return leftImage_; }
    const std::shared_ptr<platform::display::Image>& rightImage() const { return rightImage_; }

private:
    void click(double direction);

    std::shared_ptr<platform::display::Image> leftImage_;
    std::shared_ptr<platform::display::Image> rightImage_;
    std::shared_ptr<ButtonSpinVersion2> mLeftButton_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextLeft_;
    std::shared_ptr<ButtonSpinVersion2> mRigthtButton_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextRight_;
    double mDirectionOfRotation_ = 0;
};

}  // namespace zelvo
