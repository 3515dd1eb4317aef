/*
 * Ties a sale model, the view over it and the command that triggers the fetch into one component.
 * The controller has to be owned by a shared_ptr before initClass runs, since the command is built
 * from shared_from_this. After dispose, initClass and activate do nothing.
 */
#include "gameViews/sales/SalesController.h"

#include "core/game/CommandsManager.h"
#include "gameViews/sales/SalesModel.h"
#include "gameViews/sales/SalesView.h"
#include "gameViews/sales/commands/ActivateComponent.h"

namespace zelvo {

SalesController::SalesController()
    : model_(std::make_shared<SalesModel>()), view_(std::make_shared<SalesView>(model_)) {}

SalesController::~SalesController() = default;

void SalesController::initClass() {
    if (initialised_ || disposed_) return;
    initialised_ = true;
    view_->initClass();
    // The command holds the controller weakly, so the controller owning the command makes no
    // ownership cycle.
    command_ = std::make_shared<ActivateComponent>(
        std::static_pointer_cast<SalesController>(shared_from_this()));
    CommandsManager::getInstance().register_(command_);
}

void SalesController::activate() {
    if (!disposed_ && model_) model_->GetSalesFromServer();
}

void SalesController::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Only this screen's command leaves the manager: a newer screen may have registered its own.
    auto& manager = CommandsManager::getInstance();
    if (command_ && manager.command(ActivateComponent::NAME) == command_) manager.unregister(ActivateComponent::NAME);
    command_.reset();
    if (view_) {
        view_->removeFromParent();
        view_->dispose();
    }
    if (model_) model_->dispose();
}

}  // namespace zelvo
