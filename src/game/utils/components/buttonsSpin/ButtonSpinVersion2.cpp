/*
 * Lays three texts over a skinned button and keeps their wording, colour and place in step with
 * the free spins and the button's look. The setters store their value first and then refresh the
 * texts through updateTexts and placeTexts, which return early until initClass has made the texts.
 * Each state operation records the look, hides the old skins, lets the base class show the new one
 * and then, for some looks, recolours or moves the texts. A touch takes another path, through
 * upState, downState and overState, which leave the texts alone in the code here.
 */
#include "utils/components/buttonsSpin/ButtonSpinVersion2.h"

#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"

namespace zelvo {

using platform::canvas::GpuTextField;
using platform::canvas::VerticalAlign;

namespace {

// A text of the button in the decorative title font, centred and shrinking to fit, with a black
// shadow 3 units away at 45 degrees, half opaque.
std::shared_ptr<GpuTextField> title(double height, double size, VerticalAlign v) {
    // The text starts empty and is filled in later; autoScale shrinks long counts to the box, and
    // touchable(false) keeps the label from being a touch target itself.
    auto f = std::make_shared<GpuTextField>(ButtonSpinVersion2::TEXT_BOX_WIDTH, height, "",
                                            platform::canvas::Fonts::TITLE, size, ButtonSpinVersion2::WHITE_COLOR,
                                            false);
    f->hAlign(platform::canvas::TextAlign::Center);
    f->vAlign(v);
    f->autoScale(true);
    f->touchable(false);
    f->nativeFilters({std::make_shared<platform::canvas::DropShadowFilter>(
        platform::canvas::DropShadowFilter::fromRadians(3, 0.785, 0x000000, 0.5))});
    return f;
}

// The three texts' boxes: y of "SPIN", of the count and of "SPINS".
constexpr double kSpinY = 0;
// The count's box spans 10 to 70 with its text at the bottom, and the word's box spans 60 to 110
// with its text at the top. The 10 units of overlap bring the two lines close together.
constexpr double kNumberY = 10;
constexpr double kSpinsY = 60;

}  // namespace

void ButtonSpinVersion2::initClass(std::optional<TextStatesForButton> states) {
    // Walks the addresses of the members, so the reset empties the fields themselves. This lets
    // initClass run again without leaving the earlier texts on the button.
    for (auto* f : {&mTextSpin_, &mTextNumber_, &mTextSpins_}) {
        if (*f) removeChild(f->get(), true);
        f->reset();
    }
    atlas(ATLAS);
    // The texts are still null here, so any state operation the base class calls during its setup
    // just stores its values. Adding the texts afterwards puts them above the children added by
    // then.
    AnimatedButton::initClass(std::move(states));
    mTextSpin_ = addChild(title(110, 40, VerticalAlign::Center));
    mTextSpin_->text("SPIN");
    mTextNumber_ = addChild(title(60, 50, VerticalAlign::Bottom));
    mTextSpins_ = addChild(title(50, 30, VerticalAlign::Top));
    // Applies a count that was set before the texts existed, since spins(n) had only stored it
    // then.
    spins(mSpins_);
    stateUp();
}

void ButtonSpinVersion2::spins(int n) {
    mSpins_ = n;
    // mTextSpin_ stands for all three texts, which are created and dropped together.
    if (!mTextSpin_) return;
    mTextNumber_->text(std::to_string(n));
    mTextSpins_->text(n > 1 ? "SPINS" : "SPIN");
    updateTexts();
    placeTexts();
}

void ButtonSpinVersion2::burrelRotation(const std::string& side) {
    mRotation_ = side;
    placeTexts();
}

void ButtonSpinVersion2::fontState(const std::string& state) {
    mFontState_ = state;
    updateTexts();
}

void ButtonSpinVersion2::updateTexts() {
    if (!mTextSpin_) return;
    // With 0 or fewer spins the plain "SPIN" shows alone; 1 shows "1" over "SPIN" and 3 shows "3"
    // over "SPINS".
    const bool count = mSpins_ > 0;
    mTextNumber_->visible(count);
    mTextSpins_->visible(count);
    mTextSpin_->visible(!count);
    // Any name other than "white" gives grey.
    const std::uint32_t color = mFontState_ == WHITE ? WHITE_COLOR : GRAY_COLOR;
    for (const auto& f : {mTextSpin_, mTextNumber_, mTextSpins_}) f->color(color);
}

void ButtonSpinVersion2::placeTexts() {
    if (!mTextSpin_) return;
    // Any side other than "right" counts as left. On the right the 120-wide boxes run from x = 55
    // to 175.
    const double x = mRotation_ == RIGHT ? RIGHT_TEXT_X : 0;
    mTextSpin_->x(x);
    mTextSpin_->y(kSpinY);
    mTextNumber_->x(x);
    mTextNumber_->y(kNumberY);
    mTextSpins_->x(x);
    mTextSpins_->y(kSpinsY);
}

void ButtonSpinVersion2::hideSkins() {
    // The cross-fade is stopped before the skins are hidden, so that a running one does not bring
    // a skin back.
    if (mMoldel) mMoldel->noAnimatedNewState();
    allHide();
}

void ButtonSpinVersion2::stateUp(double alpha) {
    state_ = State::Up;
    hideSkins();
    AnimatedButton::stateUp(alpha);
    fontState(WHITE);
    placeTexts();
}

void ButtonSpinVersion2::stateDown(double alpha) {
    state_ = State::Down;
    hideSkins();
    // Neither colour nor place is set here, so the texts keep what the previous look gave them.
    AnimatedButton::stateDown(alpha);
}

void ButtonSpinVersion2::stateOver(double alpha) {
    state_ = State::Over;
    hideSkins();
    AnimatedButton::stateOver(alpha);
    fontState(WHITE);
}

void ButtonSpinVersion2::stateDisabled(double alpha) {
    state_ = State::Disabled;
    hideSkins();
    AnimatedButton::stateDisabled(alpha);
    fontState(GRAY);
    placeTexts();
}

void ButtonSpinVersion2::stateChoosen(double alpha) {
    state_ = State::Choosen;
    hideSkins();
    AnimatedButton::stateChoosen(alpha);
    fontState(GRAY);
    placeTexts();
}

void ButtonSpinVersion2::upState() {
    state_ = State::Up;
    AnimatedButton::upState();
}

void ButtonSpinVersion2::downState() {
    // The state button's press without its press sound.
    state_ = State::Down;
    // The two flags are kept opposite; clearing state_is_over is what lets overState run again
    // after a press.
    state_is_down = true;
    state_is_over = false;
    if (mMoldel) mMoldel->downState();
}

void ButtonSpinVersion2::overState() {
    // The over sound plays on every entry into over, also right after a press.
    if (state_is_over) return;
    state_ = State::Over;
    sound(OVER_SOUND);
    state_is_over = true;
    state_is_down = false;
    if (mMoldel) mMoldel->overState();
}

void ButtonSpinVersion2::dispose() {
    // Drops this class's references before the base class disposes; later calls to spins,
    // burrelRotation and fontState then find no text to touch.
    mTextSpin_.reset();
    mTextNumber_.reset();
    mTextSpins_.reset();
    AnimatedButton::dispose();
}

}  // namespace zelvo
