#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/device/DeviceSettings.h"
#include "platform/device/ScriptedAnswers.h"

namespace platform::device {

// What the two store stand-ins share: per-product scripts, the purchases kept in a state file
// across restarts of the program, fresh transaction ids, and event injection for tests.
//
// Settings section: {"supported": true, "stateFile": "path", "default": {script},
// "products": {"<product id>": {script}}}; a script is {"outcome": ..., "reason": ...,
// "delayMs": N, "never": true, "then": ..., "thenDelayMs": N}.
class ScriptedStore : public platform::core::EventDispatcher {
public:
    bool isSupported() const { return supported_; }
    void supported(bool value) { supported_ = value; }

    // Replaces the script of one product, or the default script with an empty id (tests).
    void script(const std::string& productId, Json script);
    // Dispatches an event as if the store had sent it: a repeated or a foreign event.
    void inject(const std::string& type, Json data) { dispatchEventWith(type, false, std::move(data)); }
    // Lets a listener that outlives this store know it is gone.
    std::weak_ptr<void> lifeToken() const { return life_; }

protected:
    ScriptedStore(const Json& section, const char* idPrefix);
    const Json& scriptFor(const std::string& productId) const;
    std::string nextId();
    // Purchases not yet finished or consumed, as kept in the state file: a list of records.
    Json& owned() { return state_["owned"]; }
    // Another part of the state file: an object kept under `key` (made empty when missing).
    Json& kept(const std::string& key);
    void save();
    ScriptedAnswers answers_;

private:
    bool supported_;
    Json scripts_;
    Json defaultScript_;
    std::string stateFile_;
    Json state_;
    std::string idPrefix_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace platform::device
