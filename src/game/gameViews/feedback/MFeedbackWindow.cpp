/*
 * Sends the player's text to the server and turns the outcome into an event on the model. send()
 * only starts the request: its result tells whether one was started, and the server's answer
 * arrives later in one of the two callbacks.
 */
#include "gameViews/feedback/MFeedbackWindow.h"

#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/feedback/FeedbackEvent.h"
#include "utils/DebugTrace.h"

namespace zelvo {

MFeedbackWindow::MFeedbackWindow() {
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
}

bool MFeedbackWindow::blank(const std::string& message) {
    // The search also finds nothing in an empty string, so "" counts as blank just like "  \n".
    return message.find_first_not_of(" \t\n\r\f\v") == std::string::npos;
}

bool MFeedbackWindow::send(const std::string& message) {
    if (blank(message)) return false;
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::FEEDBACK_SEND);
    if (!request) return false;
    request->addParam("message", message);
    // The form closes right after SEND, so the model may be gone when the answer comes. The
    // callbacks then still write the trace but dispatch nothing.
    std::weak_ptr<EventDispatcher> weak = weak_from_this();
    request->setOnSuccess([weak](const ResponseEnvelope& answer) {
        DebugTrace::write("feedback sent");
        if (auto self = weak.lock())
            self->dispatchEventWith(FeedbackEvent::COMPLETE_SEND, false,
                                    FeedbackEvent(FeedbackEvent::COMPLETE_SEND, "", false, answer));
    });
    request->setOnFail([weak](const platform::json::Json& failure) {
        DebugTrace::write("feedback not sent: " + failure.dump());
        if (auto self = weak.lock())
            self->dispatchEventWith(FeedbackEvent::ERROR_SEND, false,
                                    FeedbackEvent(FeedbackEvent::ERROR_SEND, "", false, failure));
    });
    // Started only after both callbacks are set, so that no outcome can be missed.
    request->start();
    return true;
}

}  // namespace zelvo
