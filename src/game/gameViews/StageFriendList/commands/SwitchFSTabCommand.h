#pragma once

#include <string>

#include "core/commands/Command.h"

namespace zelvo {

// The friends panel's tab switch, registered under "SwitchFSTabCommand" and dispatched with
// {"state": "freand"} (the friends tab) or {"state": "stranger"}. In its least form until the
// panel's lists land: it records the tab asked for and writes it to the debug trace.
class SwitchFSTabCommand : public Command {
public:
    static constexpr const char* NAME = "SwitchFSTabCommand";
    static constexpr const char* FREAND = "freand";
    static constexpr const char* STRANGER = "stranger";

    SwitchFSTabCommand();

    void applyParams(const platform::json::Json& params) override;

    std::string state;
    // The tab asked for last, in this run ("" before any).
    static const std::string& lastState();
    static void resetLastState();

protected:
    void execute() override;
};

}  // namespace zelvo
