#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"

#include <cmath>

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/footer/FooterPicture.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
std::shared_ptr<GpuTextField> caption(const std::string& text) {
    auto f = std::make_shared<GpuTextField>(200, 60, text, "Arial", 10, ButtonsSpin::FOOTER_ACTIVATE_COLOR, false);
    f->hAlign(platform::canvas::TextAlign::Left);
    f->vAlign(platform::canvas::VerticalAlign::Top);
    f->touchable(false);
    return f;
}

void playSound(const char* name) {
    if (Zelvo::zelvo() && Zelvo::zelvo()->embdedSound()) Zelvo::zelvo()->embdedSound()->soundPlay(name);
}

// Nearest whole number, halves upward.
int roundUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }
}  // namespace

void ButtonsSpin::initClass() {
    leftImage_ = addChild(FooterPicture::make(SPIN_BUTTON_LEFT_SHUDOW, ButtonSpinVersion2::BUTTON_WIDTH,
                                              ButtonSpinVersion2::BUTTON_HEIGHT + 8, 0x000000));
    rightImage_ = addChild(FooterPicture::make(SPIN_BUTTON_RIGHT_SHUDOW, ButtonSpinVersion2::BUTTON_WIDTH,
                                               ButtonSpinVersion2::BUTTON_HEIGHT + 8, 0x000000));
    leftImage_->alpha(0.4);
    rightImage_->alpha(0.4);
    mLeftButton_ = addChild(std::make_shared<ButtonSpinVersion2>());
    mLeftButton_->initClass(ButtonSpinVersion2::blueSkins());
    mLeftButton_->burrelRotation(ButtonSpinVersion2::RIGHT);
    mTextLeft_ = addChild(caption("Activates blue Yin Yang"));
    mRigthtButton_ = addChild(std::make_shared<ButtonSpinVersion2>());
    mRigthtButton_->initClass(ButtonSpinVersion2::redSkins());
    mRigthtButton_->burrelRotation(ButtonSpinVersion2::LEFT);
    mTextRight_ = addChild(caption("Activates red Yin Yang"));
    mLeftButton_->onClick([this] { click(-1); });
    mRigthtButton_->onClick([this] { click(1); });
    resizeContent(1100);
}

void ButtonsSpin::click(double direction) {
    mDirectionOfRotation_ = direction;
    if (auto main = GameMain::main()) main->startRotation(direction);
}

void ButtonsSpin::updateSpins() {
    const int spins = MainServerVars::user().spins();
    mLeftButton_->spins(spins);
    mRigthtButton_->spins(spins);
}

void ButtonsSpin::resizeContent(int width) {
    const int d = roundUp((width - 1100) / 5.0) + 100;
    const double blueX = -d - 150 - ButtonSpinVersion2::BUTTON_WIDTH;
    for (const auto& o : {std::static_pointer_cast<platform::display::DisplayObject>(mLeftButton_),
                          std::static_pointer_cast<platform::display::DisplayObject>(leftImage_)}) {
        o->x(blueX);
        o->y(-124);
    }
    mTextLeft_->x(blueX + 45);
    mTextLeft_->y(-18);
    for (const auto& o : {std::static_pointer_cast<platform::display::DisplayObject>(mRigthtButton_),
                          std::static_pointer_cast<platform::display::DisplayObject>(rightImage_)}) {
        o->x(d + 150);
        o->y(-124);
    }
    mTextRight_->x(d + 165);
    mTextRight_->y(-18);
}

void ButtonsSpin::startRotation(double direction) {
    mDirectionOfRotation_ = direction;
    if (direction < 0) {
        mLeftButton_->stateChoosen();
        mRigthtButton_->stateDisabled();
        playSound(SOUND_BLUE);
    } else if (direction > 0) {
        mLeftButton_->stateDisabled();
        mRigthtButton_->stateChoosen();
        playSound(SOUND_RED);
    } else {
        mLeftButton_->stateUp();
        mRigthtButton_->stateUp();
    }
}

void ButtonsSpin::stormStart() {
    mLeftButton_->stateChoosen();
    mRigthtButton_->stateChoosen();
}

void ButtonsSpin::stop() {
    mLeftButton_->stateUp();
    mRigthtButton_->stateUp();
    mDirectionOfRotation_ = 0;
    updateSpins();
}

}  // namespace zelvo
