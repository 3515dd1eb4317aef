#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/device/SocialSdk.h"
#include "platform/json/Json.h"

namespace zelvo {

// The base of the one-shot game-request dialogs: a dialog is made and opened by its class's
// `start`, is held only by the answer it handed the SDK, and hears the SDK's outcome once.
//
// The record handed to the SDK's dialog: "message", "title" (null: none), "data", "to" (the list
// of recipients), "action_type", "object_id" (null: none), "options" (the dialog's two further
// options, both left empty) and "flag" (its last option, always true).
class GameRequestDialog : public std::enable_shared_from_this<GameRequestDialog> {
public:
    using Json = platform::json::Json;
    // The dialog's answer: {results: the recipients} and null when it finished, else null and
    // {error: the outcome's name, code, message}.
    using Callback = std::function<void(const Json& result, const Json& error)>;

    static constexpr const char* CANCELLED = "Game request cancelled";
    static constexpr const char* FAILED = "Game request failed";

    virtual ~GameRequestDialog() = default;

    static Json record(Json message, Json title, Json data, Json to, const std::string& actionType, Json objectId);

protected:
    GameRequestDialog() = default;

    template <class T, class... Args>
    static std::shared_ptr<T> open(Args&&... args) {
        auto dialog = std::make_shared<T>(std::forward<Args>(args)...);
        dialog->show();
        return dialog;
    }

    // What the SDK's dialog is given.
    virtual Json request() const = 0;
    // The SDK's outcome, heard once.
    virtual void outcome(const platform::device::SocialSdk::DialogResult& result) = 0;
    // Hands the outcome to `next` as a dialog's answer, once: `next` is emptied first.
    static void report(Callback& next, const platform::device::SocialSdk::DialogResult& result);

private:
    void show();
};

}  // namespace zelvo
