#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"
#include "utils/GameSprite.h"

namespace zelvo {

// A spin button: five skins (up, over, down, disabled, chosen) of which one shows, and the free
// spins on it: "SPIN" alone with none left, else the count over "SPIN" (1) or "SPINS". The texts
// stand on the side of the button given by `burrelRotation`. Up and over draw them white,
// disabled and chosen grey; disabled and chosen ignore touches. A press plays no sound, entering
// the over state plays "generic_btn_08_over", and a completed click (released within 50 units
// of the button) calls the click operation.
class ButtonSpinVersion2 : public GameSprite {
public:
    enum class State { Up, Over, Down, Disabled, Choosen };

    static constexpr const char* WHITE = "white";
    static constexpr const char* GRAY = "gray";
    static constexpr const char* LEFT = "left";
    static constexpr const char* RIGHT = "right";
    static constexpr const char* OVER_SOUND = "generic_btn_08_over";
    static constexpr std::uint32_t WHITE_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t GRAY_COLOR = 0x8B837B;
    static constexpr double TEXT_BOX_WIDTH = 120;
    static constexpr double RIGHT_TEXT_X = 55;
    static constexpr double BUTTON_WIDTH = 175;
    static constexpr double BUTTON_HEIGHT = 110;
    static constexpr double TOUCH_MARGIN = 50;

    // The skins' frame names in the order up, over, down, disabled, chosen.
    using Skins = std::array<std::string, 5>;
    static const Skins& blueSkins();
    static const Skins& redSkins();

    using Click = std::function<void()>;

    // Makes the five skins and the three texts; the button starts up.
    void initClass(const Skins& states);

    // The free spins shown.
    int spins() const { return mSpins_; }
    void spins(int n);
    void burrelRotation(const std::string& side);
    const std::string& burrelRotation() const { return mRotation_; }
    const std::string& fontState() const { return mFontState_; }

    void onClick(Click click) { click_ = std::move(click); }

    virtual void stateUp(double alpha = 1);
    virtual void stateDown(double alpha = 1);
    virtual void stateOver(double alpha = 1);
    virtual void stateDisabled(double alpha = 1);
    virtual void stateChoosen(double alpha = 1);

    State state() const { return state_; }
    // The skin that shows.
    const std::shared_ptr<platform::display::Sprite>& skin(State s) const {
        return skins_[static_cast<std::size_t>(s)];
    }

    const std::shared_ptr<platform::canvas::GpuTextField>& textSpin() const { return mTextSpin_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textNumber() const { return mTextNumber_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& textSpins() const { return mTextSpins_; }

    void dispose() override;

private:
    void showSkin(State s);
    void fontState(const std::string& state);
    // Visibility, colour and place of the three texts for the spins, the colour and the side.
    void updateTexts();
    void onTouch(const platform::display::TouchEvent& event);
    bool near(const platform::display::Touch& touch) const;
    void playOver();

    std::array<std::shared_ptr<platform::display::Sprite>, 5> skins_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextSpin_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextNumber_;
    std::shared_ptr<platform::canvas::GpuTextField> mTextSpins_;
    int mSpins_ = 0;
    std::string mFontState_ = WHITE;
    std::string mRotation_ = LEFT;
    State state_ = State::Up;
    bool pressed_ = false;
    Click click_;
};

}  // namespace zelvo
