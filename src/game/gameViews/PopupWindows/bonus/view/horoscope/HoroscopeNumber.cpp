/*
 * Runs the life of one preview digit as a chain: initClass draws and places it and grows it,
 * shrink follows when that tween ends, and finish removes and disposes it. The chance values come
 * from one source shared by all digits, which random can replace. Without a current Director each
 * tween ends at once, so the whole chain completes inside initClass.
 */
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumber.h"

#include <algorithm>
#include <random>
#include <string>

#include "platform/canvas/Fonts.h"
#include "platform/display/Director.h"
#include "platform/display/Tween.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

namespace {
// A function-local static is created on first use, so the source does not depend on the
// initialisation order of other files.
HoroscopeNumber::Random& source() {
    static HoroscopeNumber::Random draws;
    return draws;
}

double draw() {
    if (source()) return source()();
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine);
}

void tweenTo(const std::shared_ptr<platform::display::DisplayObject>& target, double seconds, double to,
             std::function<void()> done) {
    auto* director = platform::display::Director::current();
    if (!director) {
        target->scaleX(to);
        target->scaleY(to);
        target->alpha(to);
        if (done) done();
        return;
    }
    auto tween = std::make_shared<platform::display::Tween>(target, seconds, "linear");
    tween->scaleTo(to).fadeTo(to);
    tween->onComplete(std::move(done));
    director->juggler().add(tween);
}
}  // namespace

// Returns the old source so that a caller can put it back later; passing an empty function returns
// to the built-in engine.
HoroscopeNumber::Random HoroscopeNumber::random(Random next) {
    Random previous = std::move(source());
    source() = std::move(next);
    return previous;
}

int HoroscopeNumber::r(int n) {
    if (n <= 0) return 0;
    // A draw of 0.37 with n 10 gives 3.7, cut to 3. The clamp matters for a replaced source: a
    // draw of 1.0 would give 10 and becomes 9.
    return std::clamp(static_cast<int>(draw() * n), 0, n - 1);
}

void HoroscopeNumber::initClass() {
    touchable(false);
    digit_ = r(10);
    field_ = std::make_shared<platform::canvas::GpuTextField>(10, 10, std::to_string(digit_), platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*field_, InterfaceVars::HOROSCOPE_FONT2);
    field_->autoScale(false);
    field_->touchable(false);
    field_->autoSize(platform::canvas::TextFieldAutoSize::BothDirections);
    // Read after autoSize, because the 10 by 10 box is only a start size. The shift by half the
    // size puts the digit's middle at the sprite's origin, so it scales around its centre.
    field_->x(-field_->width() / 2);
    field_->y(-field_->height() / 2);
    addChild(field_);
    // With r(810) from 0 to 809, x runs from 50 to 859; y runs from 50 to 414.
    x(MARGIN + r(SPREAD_X));
    y(MARGIN + r(SPREAD_Y));
    scaleX(0);
    scaleY(0);
    alpha(0);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    tweenTo(std::static_pointer_cast<DisplayObject>(shared_from_this()), GROW_S, 1, [weak] {
        if (auto self = std::static_pointer_cast<HoroscopeNumber>(weak.lock()); self && !self->disposed()) self->shrink();
    });
}

void HoroscopeNumber::shrink() {
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    tweenTo(std::static_pointer_cast<DisplayObject>(shared_from_this()), SHRINK_S, 0, [weak] {
        if (auto self = std::static_pointer_cast<HoroscopeNumber>(weak.lock()); self && !self->disposed()) self->finish();
    });
}

void HoroscopeNumber::finish() {
    // Leaving the parent may drop the last owning reference, so this one keeps the object alive
    // through dispose.
    auto keep = shared_from_this();
    removeFromParent();
    dispose();
}

void HoroscopeNumber::dispose() {
    if (disposed()) return;
    if (auto* director = platform::display::Director::current()) director->juggler().removeTweens(this);
    field_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
