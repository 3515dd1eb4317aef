#pragma once

#include <memory>

#include "platform/display/DisplayObject.h"
#include "utils/GameController.h"

namespace zelvo {

class ChangeNotificationController;
class TopButtonPanelView;

// The top button panel: its view, the daily-place badge in it, and what the buttons open (the
// amulet store, the leaderboard and the tournaments window), with their analytics events.
class TopButtonPanelController : public GameController {
public:
    TopButtonPanelController();
    ~TopButtonPanelController() override;

    // Builds the view with its buttons, listens to its events, then builds the badge into it.
    virtual void initClass();

    // The panel view (an empty one before `initClass`).
    std::shared_ptr<platform::display::DisplayObject> view() const;
    const std::shared_ptr<TopButtonPanelView>& panelView() const { return view_; }
    const std::shared_ptr<ChangeNotificationController>& changeNotification() const { return notification_; }

    // Redraws the score-board button's medals from the player's places.
    virtual void updatePlaces();

    void dispose() override;

private:
    void onStore();
    void onScores();
    void onTournament();

    std::shared_ptr<TopButtonPanelView> view_;
    std::shared_ptr<ChangeNotificationController> notification_;
};

}  // namespace zelvo
