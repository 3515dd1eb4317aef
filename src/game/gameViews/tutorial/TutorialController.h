#pragma once

#include <memory>

#include "gameViews/ViewController.h"
#include "gameViews/tutorial/TutorialModel.h"
#include "gameViews/tutorial/TutorialView.h"

namespace zelvo {

class ScaleByCenter;
class TutorialStepView;

// The tutorial overlay: shows the current step's hint in its layer (the view), scaling it in
// from its centre, and takes it away when its close button is pressed or the player does what it
// explains, saving the step; "close" follows when the hint has finished hiding.
class TutorialController : public ViewController {
public:
    static constexpr const char* CLOSE = "close";
    // Display frames of the scale in and of the scale out.
    static constexpr int SCALE_FRAMES = 30;

    TutorialController();
    ~TutorialController() override;

    // Shows the current step's hint when its condition allows; true when one is now shown. A
    // hint still on screen goes at once.
    virtual bool showTutorial();
    // Finishes `step` as if its close button had been pressed, when it is the current step and
    // its hint is on screen (not one already scaling out); otherwise nothing.
    virtual void forceFinishTutorialStep(int step);

    // The tutorial layer.
    std::shared_ptr<TutorialView> view() const {
        return std::static_pointer_cast<TutorialView>(ViewController::view());
    }
    // The hint on screen (also while it scales out), or none.
    const std::shared_ptr<TutorialStepView>& component() const { return _component; }
    const TutorialModel& model() const { return _model; }

    void dispose() override;

private:
    void closeHint();
    void hidden();
    void dropComponent();

    TutorialModel _model;
    std::shared_ptr<TutorialStepView> _component;
    std::unique_ptr<ScaleByCenter> _scaleByCenterComponent;
    platform::core::ListenerId closeListener_ = 0;
    bool closing_ = false;
};

}  // namespace zelvo
