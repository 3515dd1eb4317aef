#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

// A spin button: the named-picture state button with its five skins of the atlas "small_320"
// (up, over, down, disabled, chosen) and the free spins on it: "SPIN" alone with none left, else
// the count over "SPIN" (1) or "SPINS". The texts stand on the side of the button given by
// `burrelRotation`. Every look set by the state operations hides every skin first and shows the
// new one without a cross-fade; up and over draw the texts white, disabled and chosen grey;
// disabled and chosen ignore touches. The touch handling is the state button's, except that a
// press plays no sound and entering the over state always plays "generic_btn_08_over".
class ButtonSpinVersion2 : public AnimatedButton {
public:
    enum class State { Up, Over, Down, Disabled, Choosen };

    static constexpr const char* ATLAS = "small_320";
    static constexpr const char* WHITE = "white";
    static constexpr const char* GRAY = "gray";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr std::uint32_t WHITE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t GRAY_COLOR = 0x8B837B;
    static constexpr double TEXT_BOX_WIDTH = 120;
    // Where the texts' boxes start with "right".
    static constexpr double RIGHT_TEXT_X = 55;

    // Makes the skins (then the button is up) and the three texts.
    void initClass(std::optional<TextStatesForButton> states);

    // The free spins shown.
    int spins() const { return mSpins_; }
    void spins(int n);
    void burrelRotation(const std::string& side);
    const std::string& burrelRotation() const { return mRotation_; }
    const std::string& fontState() const { return mFontState_; }

    void stateUp(double alpha = 1) override;
    void stateDown(double alpha = 1) override;
    void stateOver(double alpha = 1) override;
    void stateDisabled(double alpha = 1) override;
    void stateChoosen(double alpha = 1) override;
    void upState() override;
    void downState() override;
    void overState() override;

    // The look last set.
    State state() const { return state_; }

    const std::shared_ptr<platform::canvas::GpuTextField>& textSpin() const { return mTextSpin_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textNumber() const { return mTextNumber_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textSpins() const { return mTextSpins_; }

    void dispose() override;

private:
    // Hides every skin and stops the up/over cross-fade.
    void hideSkins();
    void fontState(const std::string& state);
    // Visibility and colour of the three texts for the spins and the colour.
    void updateTexts();
    // The three texts back at their boxes, on the button's side.
    void placeTexts();

    std::shared_ptr<platform::canvas::GpuTextField> mTextSpin_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextNumber_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextSpins_;
    int mSpins_ = 0;
    std::string mFontState_ = WHITE;
    std::string mRotation_ = LEFT;
    State state_ = State::Up;
};

}  // namespace zelvo
