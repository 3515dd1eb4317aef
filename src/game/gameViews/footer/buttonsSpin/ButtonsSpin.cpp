/*
 * Runs the pair of spin buttons with their shadows and captions. A click only records its
 * direction and asks GameMain to spin; the looks change when the footer calls startRotation,
 * stormStart or stop. Direction is negative for the left, blue button and positive for the right,
 * red one, with 0 meaning no spin. initClass must run before the other methods, which use the
 * buttons unchecked.
 */
#include "gameViews/footer/buttonsSpin/ButtonsSpin.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "ui/components/buttons/ButtonSound.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {

std::shared_ptr<GpuTextField> caption(const std::string& text) {
    auto f = std::make_shared<GpuTextField>(200, 60, text, InterfaceVars::MAIN_FONT, 10, 0, false);
    InterfaceVars::setTextFieldStyle(*f, InterfaceVars::FOOTER_ACTIVATE_TEXT);
    return f;
}

// The skin's picture, or none while the skin's atlas is not loaded.
template <class Parent>
std::shared_ptr<platform::display::Image> picture(Parent& parent, const TextureEntry& entry) {
    auto image = MainTextureUI::createImgByName(entry);
    if (image) {
        image->touchable(false);
        parent.addChild(image);
    }
    return image;
}

void place(platform::display::DisplayObject* o, double x, double y) {
    // The shadow pictures are null when the atlas has no image for them, so resizeContent can pass
    // them without checking.
    if (!o) return;
    o->x(x);
    o->y(y);
}

}  // namespace

void ButtonsSpin::initClass() {
    // The shadows are added first so that the buttons and captions are drawn over them.
    leftImage_ = picture(*this, MainTextureUI::SPIN_BUTTON_LEFT_SHUDOW);
    rightImage_ = picture(*this, MainTextureUI::SPIN_BUTTON_RIGHT_SHUDOW);
    mLeftButton_ = addChild(std::make_shared<ButtonSpinVersion2>());
    mLeftButton_->initClass(ShowLoadPath::spinButtonBlue());
    // The rotation constant is the opposite of the button's side, here and for the right button.
    // It is separate from the sign that click() receives.
    mLeftButton_->burrelRotation(ButtonSpinVersion2::RIGHT);
    mLeftButton_->buttonClick([this] { click(-1); });
    mTextLeft_ = addChild(caption("Activates blue Yin Yang"));
    mRigthtButton_ = addChild(std::make_shared<ButtonSpinVersion2>());
    mRigthtButton_->initClass(ShowLoadPath::spinButtonRed());
    mRigthtButton_->burrelRotation(ButtonSpinVersion2::LEFT);
    mRigthtButton_->buttonClick([this] { click(1); });
    mTextRight_ = addChild(caption("Activates red Yin Yang"));
    resizeContent();
}

void ButtonsSpin::click(double direction) {
    mDirectionOfRotation_ = direction;
    // Without a running GameMain the click changes nothing but the stored direction.
    if (auto main = GameMain::main()) main->startRotation(direction);
}

void ButtonsSpin::updateSpins() {
    const int spins = MainServerVars::user().spins();
    mLeftButton_->spins(spins);
    mRigthtButton_->spins(spins);
}

void ButtonsSpin::resizeContent() {
    // Half the gap between the buttons is d + 150, and d grows by a fifth of the width beyond
    // 1100. A layout of 1350 gives d 150, so the red button starts at 300 and a blue one 200 wide
    // starts at -500, ending at -300.
    const int d = GameViews::round((InterfaceVars::progectWidth() - 1100) / 5.0) + 100;
    // The button's own width is subtracted because x is its left edge, while the gap is measured
    // to its right edge.
    const double blueX = -d - 150 - mLeftButton_->width();
    place(mLeftButton_.get(), blueX, -124);
    place(leftImage_.get(), blueX, -124);
    place(mTextLeft_.get(), blueX + 45, -18);
    place(mRigthtButton_.get(), d + 150, -124);
    place(rightImage_.get(), d + 150, -124);
    place(mTextRight_.get(), d + 165, -18);
}

void ButtonsSpin::startRotation(double direction) {
    mDirectionOfRotation_ = direction;
    // Only the sign of the direction counts. The button on the chosen side is shown as chosen with
    // its own sound and the other is disabled; 0 puts both up silently.
    if (direction < 0) {
        mLeftButton_->stateChoosen();
        mRigthtButton_->stateDisabled();
        ButtonSound::play(SOUND_BLUE);
    } else if (direction > 0) {
        mLeftButton_->stateDisabled();
        mRigthtButton_->stateChoosen();
        ButtonSound::play(SOUND_RED);
    } else {
        mLeftButton_->stateUp();
        mRigthtButton_->stateUp();
    }
}

// Leaves the stored direction alone and plays no sound, unlike startRotation.
void ButtonsSpin::stormStart() {
    mLeftButton_->stateChoosen();
    mRigthtButton_->stateChoosen();
}

void ButtonsSpin::stop() {
    mLeftButton_->stateUp();
    mRigthtButton_->stateUp();
    mDirectionOfRotation_ = 0;
    // The count is read again here, so the released buttons show the spins left after this spin.
    updateSpins();
}

}  // namespace zelvo
