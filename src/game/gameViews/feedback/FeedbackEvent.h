#pragma once

#include <any>
#include <string>

namespace zelvo {

// The feedback form's events. The form's view sends "FeedbackSend" with the typed text as
// `message`; its model sends "FeedbackCompleteSend" (data: the answer) or "FeedbackErrorSend"
// (data: the failure record {error, message}). Dispatched as the data of an event of that type.
class FeedbackEvent {
public:
    static constexpr const char* SEND = "FeedbackSend";
    static constexpr const char* COMPLETE_SEND = "FeedbackCompleteSend";
    static constexpr const char* ERROR_SEND = "FeedbackErrorSend";

    explicit FeedbackEvent(std::string type, std::string message = "", bool bubbles = false, std::any data = {})
        : type_(std::move(type)), message_(std::move(message)), bubbles_(bubbles), data_(std::move(data)) {}

    const std::string& type() const { return type_; }
    const std::string& message() const { return message_; }
    bool bubbles() const { return bubbles_; }
    const std::any& data() const { return data_; }

private:
    std::string type_;
    std::string message_;
    bool bubbles_;
    std::any data_;
};

}  // namespace zelvo
