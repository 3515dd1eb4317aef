/*
 * Connects the feedback form's view and model and carries the typed text from one to the other.
 * The view's SEND event reaches onSend, which passes the text to the model, opens the thank-you
 * popup and closes the form without waiting for the server's answer.
 */
#include "gameViews/feedback/CFeedbackWindow.h"

#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/feedback/CFeedbackThanksWindow.h"
#include "gameViews/feedback/FeedbackEvent.h"
#include "gameViews/feedback/MFeedbackWindow.h"
#include "gameViews/feedback/VFeedbackWindow.h"

namespace zelvo {

// Null until initClass has set the model, or if the model is of another class.
std::shared_ptr<MFeedbackWindow> CFeedbackWindow::feedbackModel() const {
    return std::dynamic_pointer_cast<MFeedbackWindow>(mModel);
}

std::shared_ptr<VFeedbackWindow> CFeedbackWindow::feedbackView() const {
    return std::dynamic_pointer_cast<VFeedbackWindow>(mView);
}

void CFeedbackWindow::initClass(const std::any& data) {
    auto view = std::make_shared<VFeedbackWindow>();
    auto model = std::make_shared<MFeedbackWindow>();
    mView = view;
    mModel = model;
    model->initClass(view, data);
    view->initClass(data, model);
    auto weak = weakAs<CFeedbackWindow>();
    closeListener_ = view->addEventListener(MediumWindowView::CLOSE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->close();
    });
    sendListener_ = view->addEventListener(FeedbackEvent::SEND, [weak](platform::core::Event& event) {
        auto self = weak.lock();
        if (!self || self->disposed()) return;
        // Event data of another type gives a null pointer here and so an empty message, which the
        // model refuses as blank.
        const auto* sent = std::any_cast<FeedbackEvent>(&event.data());
        self->onSend(sent ? sent->message() : std::string());
    });
    ProtoPopupController::initClass(data);
    model->loaded();
}

void CFeedbackWindow::onSend(const std::string& message) {
    // Closing may drop the last outside reference to this controller, so a local one keeps it
    // alive until the method ends.
    auto keep = selfAs<CFeedbackWindow>();
    if (auto model = feedbackModel()) model->send(message);
    if (auto popups = popupManager()) popups->createPopub(PopupKind::of<CFeedbackThanksWindow>());
    // Skipped if opening the other popup has already disposed this one.
    if (!disposed()) close();
}

void CFeedbackWindow::dispose() {
    // A repeated call does nothing. The listeners are removed before the base class disposes,
    // while mView is still at hand.
    if (disposed()) return;
    if (mView) {
        if (closeListener_) mView->removeEventListener(closeListener_);
        if (sendListener_) mView->removeEventListener(sendListener_);
    }
    closeListener_ = sendListener_ = 0;
    ProtoPopupController::dispose();
}

}  // namespace zelvo
