#pragma once

#include <memory>

#include "platform/json/Json.h"
#include "utils/GameController.h"

namespace zelvo {

// The base of every popup's controller. This form has no window: it keeps the data it was opened
// with, and `close()` announces "close" and leaves the popup manager.
class ProtoPopupController : public GameController {
public:
    using Json = platform::json::Json;

    static constexpr const char* CLOSE = "close";
    static constexpr int SYSTEM_TYPE = 2;

    virtual void initClass(const Json& data) { data_ = data; }
    const Json& data() const { return data_; }

    // Announces "close" (once) and removes the popup through the manager.
    virtual void close();
    bool closed() const { return closed_; }

    void dispose() override { removeEventListeners(); }

protected:
    // Removes this popup through the game screen's popup manager.
    void removeFromManager();

    Json data_;
    bool closed_ = false;
};

}  // namespace zelvo
