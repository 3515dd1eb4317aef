#pragma once

#include <memory>

#include "platform/display/Stage.h"
#include "utils/GameController.h"

namespace zelvo {

class TopRightPanelModel;
class TopRightPanelView;

// The top-right corner panel: it holds no controls and only reports the window's full-screen
// changes to the application object (`Zelvo::onFullScreen` with the negated full-screen state),
// which answers with `stateNormal` or `stateFull`. The window announces a change on the display
// stage (`FULL_SCREEN_CHANGE`), never in headless runs.
class TopRightPanelController : public GameController {
public:
    TopRightPanelController();
    ~TopRightPanelController() override;

    // Makes the view and the model and listens to the stage's full-screen changes (data: the new
    // full-screen state, a bool).
    virtual void initClass();

    // None before `initClass`.
    const std::shared_ptr<TopRightPanelView>& view() const { return view_; }
    const std::shared_ptr<TopRightPanelModel>& model() const { return model_; }

    // The full-screen look on and off; both look alike.
    void stateNormal() {}
    void stateFull() {}

    void dispose() override;

private:
    std::shared_ptr<TopRightPanelView> view_;
    std::shared_ptr<TopRightPanelModel> model_;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId fullScreen_ = 0;
};

}  // namespace zelvo
