#pragma once

#include <memory>
#include <vector>

#include "core/commands/Command.h"

namespace zelvo {

class TutorialController;

// The welcome step "tutorial_step_2", the chain's last: for a player who has seen the first hint
// it waits, in turn, for 30 Zelvo points, for a partner online in the game and in no chain (a
// friend, else a stranger), and for the popups to close; then it switches the friends panel to
// the tab of the partner found and shows the second hint (about playing together), completing
// when the hint has finished hiding. A co-play chain formed during any wait ends the step
// without a hint. However the step ends, it stops all its listening and never runs again.
class TutorialStep2Command : public Command {
public:
    static constexpr const char* NAME = "tutorial_step_2";
    static constexpr int POINTS_NEEDED = 30;

    // The waits, as `_stepCheck` names them.
    static constexpr int WAIT_NONE = 0;
    static constexpr int WAIT_POINTS = 1;
    static constexpr int WAIT_PARTNER = 2;
    static constexpr int WAIT_POPUPS = 3;
    static constexpr int WAIT_HINT = 4;

    explicit TutorialStep2Command(int delay = 0);

    int stepCheck() const { return _stepCheck; }
    // Whether it still listens to anything.
    bool listening() const;

    void dispose() override;

protected:
    void execute() override;

private:
    // A listener on a dispatcher, held weakly.
    struct Subscription {
        std::weak_ptr<platform::core::EventDispatcher> source;
        platform::core::ListenerId id = 0;
    };

    void waitForPoints();
    void lookForPartner();
    void waitForPopups();
    void show();
    void finish();

    void listen(const std::shared_ptr<platform::core::EventDispatcher>& source, const char* type,
                std::function<void(platform::core::Event&)> handler);
    // Stops the current wait's listeners (every one but "chain_create").
    void stopWaiting();
    void stopAll();
    std::weak_ptr<TutorialStep2Command> weak();

    int _stepCheck = WAIT_NONE;
    int friendsFound_ = 0;
    Subscription chainCreate_;
    std::vector<Subscription> waiting_;
    bool finished_ = false;
};

}  // namespace zelvo
