#pragma once

#include <memory>
#include <string>

#include "core/commands/Command.h"

namespace zelvo {

class FreandsOrStrangersModel;

// The friends panel's tab switch, registered under "SwitchFSTabCommand" by the tab pair and
// dispatched with {"state": "freand"} (the friends tab) or {"state": "stranger"}. On the next
// timer tick it applies the state through the tab pair's model, with no guard for the tab
// already shown and no analytics event, and completes at once. It stays registered.
class SwitchFSTabCommand : public Command {
public:
    static constexpr const char* NAME = "SwitchFSTabCommand";
    static constexpr const char* STATE_FRIENDS = "freand";
    static constexpr const char* STATE_STRANGERS = "stranger";
    // The same states under the names the player rows use.
    static constexpr const char* FREAND = STATE_FRIENDS;
    static constexpr const char* STRANGER = STATE_STRANGERS;

    SwitchFSTabCommand();

    void applyParams(const platform::json::Json& params) override;

    std::string state = STATE_FRIENDS;

    // The tab pair's model it drives (none: the command does nothing but complete).
    void model(std::weak_ptr<FreandsOrStrangersModel> value) { model_ = std::move(value); }
    std::shared_ptr<FreandsOrStrangersModel> model() const { return model_.lock(); }

    void dispose() override;

protected:
    void execute() override;

private:
    std::weak_ptr<FreandsOrStrangersModel> model_;
};

}  // namespace zelvo
