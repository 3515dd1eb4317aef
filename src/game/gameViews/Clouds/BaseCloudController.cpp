/*
 * Drives one cloud through its life: view and model are made together, and both are dropped when
 * the fade-out calls back into finalRemoveCloud. view_ is the test for a cloud, and model_ is set
 * whenever it is.
 */
#include "gameViews/Clouds/BaseCloudController.h"

#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"

namespace zelvo {

BaseCloudController::Host BaseCloudController::screenHost(AddCloud add, RemoveCloud remove) {
    // With no registered game screen, main() gives one without a view, and the request is dropped.
    return {[add](const std::shared_ptr<platform::display::Sprite>& view) {
                if (auto main = GameMain::main(); main && main->view()) (main->view().get()->*add)(view);
            },
            [remove] {
                if (auto main = GameMain::main(); main && main->view()) (main->view().get()->*remove)();
            }};
}

BaseCloudController::~BaseCloudController() {
    if (model_) model_->dispose();
}

void BaseCloudController::createCloud() {
    if (view_) {
        if (model_->removing()) model_->startShowCloud();
        return;
    }
    view_ = makeView();
    view_->initClass();
    model_ = makeModel();
    model_->initClass(view_);
    if (host_.add) host_.add(view_);
}

void BaseCloudController::removeCloud() {
    if (!view_) return;
    model_->startRemoveCloud([this] { finalRemoveCloud(); });
}

void BaseCloudController::finalRemoveCloud() {
    if (!view_) return;
    // Both are held locally, so exists() is already false while they are freed and a nested call
    // returns at once.
    auto view = std::move(view_);
    auto model = std::move(model_);
    view_.reset();
    model_.reset();
    model->dispose();
    if (host_.remove) host_.remove();
    view->removeFromParent();
    view->dispose();
}

}  // namespace zelvo
