#pragma once

#include <memory>

#include "core/commands/Command.h"

namespace zelvo {

class TutorialController;

// The welcome step "tutorial_step_1", the chain's last but one: for a player who has seen no
// hint yet it shows the first (about the spin buttons) and completes when that hint has finished
// hiding, 30 frames after its close button or a spin ended it. Any other player, or a hint the
// tutorial refuses, completes the step at once.
class TutorialCommand : public Command {
public:
    static constexpr const char* NAME = "tutorial_step_1";

    explicit TutorialCommand(int delay = 0);
    // Stops listening to the tutorial.
    void dispose() override;

protected:
    void execute() override;

private:
    void finish();
    void stopListening();

    std::weak_ptr<TutorialController> tutorial_;
    platform::core::ListenerId close_ = 0;
    bool finished_ = false;
};

}  // namespace zelvo
