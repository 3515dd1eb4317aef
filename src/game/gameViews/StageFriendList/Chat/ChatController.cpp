/*
 * Connects the chat window's buttons, input and pin to the message log and the server. Typed text
 * is trimmed, added to the log and sent as a socket request, while incoming text goes straight to
 * the log. Closing does not free the window here: it runs the close callback, which may dispose
 * this controller in the middle of a click. That is why button handlers hold it weakly and the
 * sending and closing methods hold it strongly while they run.
 */
#include "gameViews/StageFriendList/Chat/ChatController.h"

#include "gameViews/StageFriendList/Chat/ButtonPin.h"
#include "gameViews/StageFriendList/Chat/ChatModel.h"
#include "gameViews/StageFriendList/Chat/ChatView.h"
#include "gameViews/StageFriendList/FriendsPopUps/ButtonForPopup.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/input/StyledInput.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/connections/ServerRequest.h"

namespace zelvo {

namespace {
// In "  hi " the first kept character is at 2 and the last at 3, so 2 characters are returned.
// Whitespace alone gives an empty string, which sendClick() does not send.
std::string trimmed(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}
}  // namespace

ChatController::ChatController() = default;

ChatController::~ChatController() = default;

void ChatController::initClass(bool isPinned) {
    if (view_ || disposed_) return;
    model_ = std::make_shared<ChatModel>();
    view_ = std::make_shared<ChatView>();
    view_->createComponents(isPinned);
    std::weak_ptr<ChatController> weak = weakSelf(*this);
    view_->closeButton()->buttonClick([weak] {
        if (auto self = weak.lock()) self->closeClick();
    });
    view_->sendButton()->buttonClick([weak] {
        if (auto self = weak.lock()) self->sendClick();
    });
    // Pin events are passed on under their own names, so listeners can follow the pin through the
    // controller.
    for (const char* type : {ButtonPin::ON_PINNED, ButtonPin::ON_UNPINNED})
        view_->pin()->addEventListener(type, [weak, type] {
            if (auto self = weak.lock(); self && !self->disposed_) self->dispatchEventWith(type);
        });
    view_->input()->setFocus();
}

const std::shared_ptr<ChatText::History>& ChatController::textArray() const {
    // The getter returns a reference, so the missing case needs a null pointer that outlives the
    // call.
    static const std::shared_ptr<ChatText::History> none;
    return view_ && view_->chatText() ? view_->chatText()->textArray() : none;
}

void ChatController::textArray(std::shared_ptr<ChatText::History> lines) {
    if (view_ && view_->chatText()) view_->chatText()->textArray(std::move(lines));
}

void ChatController::cammingMassege(const std::string& text) {
    if (view_ && view_->chatText()) view_->chatText()->addText(text, false);
}

bool ChatController::isPinned() const { return view_ && view_->pin() && view_->pin()->on(); }

bool ChatController::closesAfterSend() const { return !isPinned(); }

void ChatController::pushEnter() {
    if (disposed_ || !view_ || !view_->input() || !view_->input()->hasFocus()) return;
    sendClick();
}

void ChatController::sendClick() {
    if (disposed_ || !view_) return;
    // Closing frees the window: hold it until this send is over.
    const auto self = sharedSelf(*this);
    const auto& input = view_->input();
    const std::string line = trimmed(input->text());
    if (!line.empty()) {
        view_->chatText()->addText(line, true);
        ServerRequest().newSocketRequest(MESSAGE, {{"message", line}});
        DebugTrace::write("chat: sent " + line);
        input->text("");
    }
    input->setFocus();
    // Comes last because closing may reset view_, which the steps above still use. It applies to a
    // blank line too: an unpinned window closes without sending.
    if (closesAfterSend()) closeClick();
}

void ChatController::closeClick() {
    if (disposed_) return;
    const auto self = sharedSelf(*this);
    // Called through a copy: dispose() clears closeEvent_, which would destroy the function while
    // it runs.
    if (const auto callback = closeEvent_) callback();
}

void ChatController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    closeEvent_ = nullptr;
    removeEventListeners();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    view_.reset();
    model_.reset();
}

}  // namespace zelvo
