#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "utils/GameController.h"

namespace zelvo {

class FullScreenView;

// The prompt that invites the player to play in full screen, one for the run. It shows only on
// a stage narrower than 500 px; each of its choices (the close cross, "Go full screen", "NO,
// Thanks") takes it away and ends with "close". No step or screen of the game shows it.
class FullScreenController : public GameController {
    struct Key {};

public:
    static constexpr const char* CLOSE = "close";
    static constexpr double MAX_STAGE_WIDTH = 500;

    static std::shared_ptr<FullScreenController> getInstance();
    // Forgets the instance (tests).
    static void dropInstance();

    explicit FullScreenController(Key) {}
    ~FullScreenController() override;

    // Whether a stage of that width asks for the prompt.
    static bool isNeeded(double stageWidth) { return stageWidth < MAX_STAGE_WIDTH; }
    // Shows the prompt centred over `parent` (the display framework's stage when none) when the
    // stage is narrower than 500 px; true when it is shown (an open prompt stays as it is).
    bool show(platform::display::DisplayObjectContainer* parent = nullptr);
    bool shown() const { return view_ != nullptr; }
    const std::shared_ptr<FullScreenView>& view() const { return view_; }

    // The three choices.
    void goFullScreen();
    void noThanks();
    void closeClick();

    // Takes the prompt away without a "close".
    void dispose() override;

private:
    void close();
    void dropView();

    std::shared_ptr<FullScreenView> view_;
};

}  // namespace zelvo
