#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/commands/Command.h"
#include "platform/json/Json.h"

namespace zelvo::test {

// A command that logs its runs to a shared journal and completes at once or on demand.
class TestCommand : public Command {
public:
    TestCommand(std::vector<std::string>* journal, std::string name, std::vector<std::string> after = {},
                bool completesAtOnce = true, bool autoRemove = true, int delay = 0)
        : Command(delay, std::move(name), autoRemove, std::move(after)),
          journal_(journal), completesAtOnce_(completesAtOnce) {}

    void finish() { complete(); }
    int runs() const { return runs_; }

    // A public parameter, as a dispatch by name writes it.
    std::string state = "freand";
    void applyParams(const platform::json::Json& params) override {
        if (platform::json::present(params, "state")) state = platform::json::readText(params, "state");
    }

protected:
    void execute() override {
        ++runs_;
        if (journal_) journal_->push_back(name() + (state == "freand" ? "" : ":" + state));
        if (completesAtOnce_) complete();
    }

private:
    std::vector<std::string>* journal_;
    bool completesAtOnce_;
    int runs_ = 0;
};

inline std::vector<std::string> namesOf(const std::vector<std::shared_ptr<Command>>& list) {
    std::vector<std::string> out;
    for (const auto& c : list) out.push_back(c->name());
    return out;
}

}  // namespace zelvo::test
