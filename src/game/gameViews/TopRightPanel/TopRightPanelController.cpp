/*
 * Sets up an empty panel and one listener on the display stage, which passes full-screen changes
 * on to the application object until dispose removes it.
 */
#include "gameViews/TopRightPanel/TopRightPanelController.h"

#include <any>

#include "Zelvo.h"
#include "gameViews/TopRightPanel/TopRightPanelModel.h"
#include "gameViews/TopRightPanel/TopRightPanelView.h"
#include "platform/display/Director.h"
#include "platform/display/FullScreen.h"

namespace zelvo {

TopRightPanelController::TopRightPanelController() = default;
TopRightPanelController::~TopRightPanelController() { dispose(); }

void TopRightPanelController::initClass() {
    // A second call returns here, so one controller does not add the listener twice.
    if (view_) return;
    view_ = std::make_shared<TopRightPanelView>();
    model_ = std::make_shared<TopRightPanelModel>();
    auto* director = platform::display::Director::current();
    if (!director) return;
    stage_ = director->stagePtr();
    fullScreen_ = director->stage().addEventListener(platform::display::FULL_SCREEN_CHANGE, [](platform::core::Event& event) {
        // The pointer form of any_cast gives null when the data is not a bool, and such an event
        // is ignored.
        const bool* full = std::any_cast<bool>(&event.data());
        if (!full) return;
        if (Zelvo* app = Zelvo::zelvo()) app->onFullScreen(!*full);
    });
}

void TopRightPanelController::dispose() {
    // The stage is held weakly, so one that is already gone is skipped. The id is then zeroed,
    // which lets the destructor call dispose again without a second removal.
    if (auto stage = stage_.lock(); stage && fullScreen_) stage->removeEventListener(fullScreen_);
    fullScreen_ = 0;
    stage_.reset();
    if (view_) view_->removeFromParent();
}

}  // namespace zelvo
