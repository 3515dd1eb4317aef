/*
 * Lays out the nickname form and runs it as a small cycle. Each text change goes through
 * `acceptable` to set the button's state; a press swaps the button for the spinner and starts the
 * guest login; the login's callback swaps them back. `dispose` empties the members, and `onFailed`
 * relies on that to tell a closed screen from a live one.
 */
#include "gameViews/login/state/EnterGuestNameState.h"

#include <algorithm>

#include "gameViews/login/MLoginComponent.h"
#include "platform/canvas/GpuTextField.h"
#include "ui/components/EmptyTextField.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {
bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
}  // namespace

bool EnterGuestNameState::acceptable(const std::string& text) {
    const auto begin = std::find_if_not(text.begin(), text.end(), blank);
    // The backward search stops at `begin`, so a text of blanks alone gives an empty range, not a
    // crossed one. " a " leaves length 1 and is refused, " ab " leaves 2 and passes.
    const auto end = std::find_if_not(text.rbegin(), std::make_reverse_iterator(begin), blank).base();
    return StringUtils::length(std::string(begin, end)) > 1;
}

void EnterGuestNameState::init() {
    // The widest part sets the column the others are centred in: at 470 the title starts at (470 -
    // 300) / 2 = 85. Downwards, the input sits at 30 + 20 = 50 and the button at 50 + 44 + 20 =
    // 114.
    const double width = std::max({INPUT_WIDTH, TITLE_WIDTH, BigGoldButton::WIDTH});
    group_ = std::make_shared<platform::display::Sprite>();

    title_ = std::make_shared<platform::canvas::GpuTextField>(TITLE_WIDTH, TITLE_HEIGHT, TITLE, "Arial", 20, 0xFFFFFF);
    title_->x((width - TITLE_WIDTH) / 2);
    group_->addChild(title_);

    input_ = std::make_shared<EmptyTextField>();
    input_->width(INPUT_WIDTH);
    input_->height(INPUT_HEIGHT);
    input_->text("");
    input_->selectRange(0, input_->length());
    input_->x((width - INPUT_WIDTH) / 2);
    input_->y(TITLE_HEIGHT + GAP);
    changeListener_ = input_->addEventListener(platform::controls::TextInput::CHANGE, [this] { onChange(); });
    group_->addChild(input_);

    submit_ = std::make_shared<BigGoldButton>();
    submit_->label(SUBMIT_LABEL);
    submit_->isEnabled(false);
    submit_->alpha(DIMMED);
    submit_->x((width - submit_->width()) / 2);
    submit_->y(input_->y() + INPUT_HEIGHT + GAP);
    submitListener_ = submit_->addEventListener(platform::controls::Button::TRIGGERED, [this] { onSubmit(); });
    group_->addChild(submit_);

    // Measured once all children are in, since the group's size comes from them.
    group_->x(centreX() - group_->width() / 2);
    group_->y(centreY() - group_->height() / 2);
    addChild(group_);
}

void EnterGuestNameState::onChange() {
    const bool ok = acceptable(input_->text());
    submit_->isEnabled(ok);
    submit_->alpha(ok ? 1.0 : DIMMED);
}

void EnterGuestNameState::onSubmit() {
    submit_->isEnabled(false);
    showSpinner(*group_, submit_->x() + submit_->width() / 2, submit_->y() + SPINNER_DOWN);
    submit_->visible(false);
    const std::weak_ptr<EnterGuestNameState> self =
        std::static_pointer_cast<EnterGuestNameState>(shared_from_this());
    // The login may clear this screen before it returns: keep it to the end of the handler.
    auto keep = shared_from_this();
    // The callback holds the screen weakly and ignores its flag: either value gives the button
    // back.
    model()->GuestLogin(input_->text(), [self](bool) {
        if (auto me = self.lock()) me->onFailed();
    });
}

void EnterGuestNameState::onFailed() {
    // A disposed screen may still be referenced when the callback comes; its button is gone then.
    if (!submit_) return;
    submit_->isEnabled(true);
    submit_->visible(true);
    removeSpinner();
}

void EnterGuestNameState::dispose() {
    if (submit_) submit_->removeEventListener(submitListener_);
    if (input_) input_->removeEventListener(changeListener_);
    submitListener_ = changeListener_ = 0;
    submit_.reset();
    input_.reset();
    title_.reset();
    group_.reset();
    BaseState::dispose();
}

}  // namespace zelvo
