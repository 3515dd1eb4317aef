#include "utils/components/buttonsSpin/ButtonSpinVersion2.h"

#include "Zelvo.h"
#include "gameViews/footer/FooterPicture.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::display::Touch;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {
constexpr std::array<std::uint32_t, 5> kSkinColors{0x2F6FD0, 0x4A8AF0, 0x1F4F98, 0x555555, 0x7A6A50};

std::shared_ptr<GpuTextField> title(double w, double h, double size, platform::canvas::VerticalAlign v) {
    // The decorative title font, centred and shrinking to fit.
    auto f = std::make_shared<GpuTextField>(w, h, "", platform::canvas::Fonts::TITLE, size,
                                            ButtonSpinVersion2::WHITE_COLOR, false);
    f->hAlign(platform::canvas::TextAlign::Center);
    f->vAlign(v);
    f->autoScale(true);
    f->touchable(false);
    // A black shadow 3 units away at 45 degrees, half opaque.
    f->nativeFilters({std::make_shared<platform::canvas::DropShadowFilter>(
        platform::canvas::DropShadowFilter::fromRadians(3, 0.785, 0x000000, 0.5))});
    return f;
}
}  // namespace

const ButtonSpinVersion2::Skins& ButtonSpinVersion2::blueSkins() {
    static const Skins s{"game_btn_blue_on.png", "game_btn_blue_over.png", "game_btn_blue_press.png",
                         "game_btn_blue_dis.png", "game_btn_blue_choosen.png"};
    return s;
}

const ButtonSpinVersion2::Skins& ButtonSpinVersion2::redSkins() {
    static const Skins s{"game_btn_red_on.png", "game_btn_red_over.png", "game_btn_red_press.png",
                         "game_btn_red_dis.png", "game_btn_red_choosen.png"};
    return s;
}

void ButtonSpinVersion2::initClass(const Skins& states) {
    for (std::size_t i = 0; i < skins_.size(); ++i) {
        skins_[i] = addChild(FooterPicture::make(states[i], BUTTON_WIDTH, BUTTON_HEIGHT, kSkinColors[i]));
        skins_[i]->touchable(true);  // the skin that shows is the button's hit area
    }
    mTextSpin_ = addChild(title(TEXT_BOX_WIDTH, 110, 40, platform::canvas::VerticalAlign::Center));
    mTextSpin_->text("SPIN");
    mTextNumber_ = addChild(title(TEXT_BOX_WIDTH, 60, 50, platform::canvas::VerticalAlign::Bottom));
    mTextNumber_->y(10);
    mTextSpins_ = addChild(title(TEXT_BOX_WIDTH, 50, 30, platform::canvas::VerticalAlign::Top));
    mTextSpins_->y(60);
    addEventListener(TouchEvent::TOUCH, [this](platform::core::Event& e) { onTouch(static_cast<TouchEvent&>(e)); });
    spins(mSpins_);
    stateUp();
}

void ButtonSpinVersion2::spins(int n) {
    mSpins_ = n;
    if (!mTextSpin_) return;
    mTextNumber_->text(std::to_string(n));
    mTextSpins_->text(n > 1 ? "SPINS" : "SPIN");
    updateTexts();
}

void ButtonSpinVersion2::burrelRotation(const std::string& side) {
    mRotation_ = side;
    if (mTextSpin_) updateTexts();
}

void ButtonSpinVersion2::fontState(const std::string& state) {
    mFontState_ = state;
    updateTexts();
}

void ButtonSpinVersion2::updateTexts() {
    if (!mTextSpin_) return;
    const bool count = mSpins_ > 0;
    mTextNumber_->visible(count);
    mTextSpins_->visible(count);
    mTextSpin_->visible(!count);
    const std::uint32_t color = mFontState_ == WHITE ? WHITE_COLOR : GRAY_COLOR;
    const double x = mRotation_ == RIGHT ? RIGHT_TEXT_X : 0;
    for (const auto& f : {mTextSpin_, mTextNumber_, mTextSpins_}) {
        f->color(color);
        f->x(x);
    }
}

void ButtonSpinVersion2::showSkin(State s) {
    state_ = s;
    for (const auto& each : skins_) {
        if (each) each->visible(false);
    }
    if (skin(s)) skin(s)->visible(true);
}

void ButtonSpinVersion2::stateUp(double) {
    showSkin(State::Up);
    touchable(true);
    fontState(WHITE);
}

void ButtonSpinVersion2::stateOver(double) {
    showSkin(State::Over);
    fontState(WHITE);
    playOver();
}

void ButtonSpinVersion2::stateDown(double) { showSkin(State::Down); }

void ButtonSpinVersion2::stateDisabled(double) {
    showSkin(State::Disabled);
    touchable(false);
    pressed_ = false;
    fontState(GRAY);
}

void ButtonSpinVersion2::stateChoosen(double) {
    showSkin(State::Choosen);
    touchable(false);
    pressed_ = false;
    fontState(GRAY);
}

void ButtonSpinVersion2::playOver() {
    if (Zelvo::zelvo() && Zelvo::zelvo()->embdedSound()) Zelvo::zelvo()->embdedSound()->soundPlay(OVER_SOUND);
}

bool ButtonSpinVersion2::near(const Touch& touch) const {
    const auto p = touch.getLocation(this);
    return p.x >= -TOUCH_MARGIN && p.y >= -TOUCH_MARGIN && p.x <= BUTTON_WIDTH + TOUCH_MARGIN &&
           p.y <= BUTTON_HEIGHT + TOUCH_MARGIN;
}

void ButtonSpinVersion2::onTouch(const TouchEvent& event) {
    if (state_ == State::Disabled || state_ == State::Choosen) return;
    const Touch* touch = event.getTouch(this);
    if (!touch) {  // the hover ended
        if (state_ == State::Over) stateUp();
        return;
    }
    switch (touch->phase()) {
        case TouchPhase::HOVER:
            if (state_ == State::Up) stateOver();
            break;
        case TouchPhase::BEGAN:
            pressed_ = true;
            stateDown();
            break;
        case TouchPhase::MOVED:
            if (!pressed_) break;
            if (near(*touch) && state_ != State::Down) stateDown();
            else if (!near(*touch) && state_ == State::Down) showSkin(State::Up);
            break;
        case TouchPhase::ENDED: {
            const bool click = pressed_ && near(*touch);
            pressed_ = false;
            if (touch->isMouse() && click) stateOver();
            else stateUp();
            if (click && click_) click_();
            break;
        }
        case TouchPhase::STATIONARY:
            break;
    }
}

void ButtonSpinVersion2::dispose() {
    click_ = nullptr;
    removeEventListeners();
    GameSprite::dispose();
}

}  // namespace zelvo
