#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class ChangeNotificationModel;
class ChangeNotificationView;

// The badge of the top panel that tells the player that his place on the daily leaderboard
// changed: under "YOUR DAILY POSITION" the new place with an up or a down arrow, for five seconds
// after each change, then it fades out. A touch on it opens the daily leaderboard.
class ChangeNotificationController : public GameController {
public:
    ChangeNotificationController();
    ~ChangeNotificationController() override;

    // The badge of the screen, or none (before it is built and after it is disposed).
    static std::shared_ptr<ChangeNotificationController> notification();

    // Builds the badge and makes it the one `notification` answers.
    void initClass();
    const std::shared_ptr<ChangeNotificationView>& view() const { return mView; }
    const std::shared_ptr<ChangeNotificationModel>& model() const { return mModel; }

    // A new daily place may be in the places (the live place event stored it).
    void newPositionsSpin();

    void dispose() override;

private:
    std::shared_ptr<ChangeNotificationView> mView;
    std::shared_ptr<ChangeNotificationModel> mModel;
};

}  // namespace zelvo
