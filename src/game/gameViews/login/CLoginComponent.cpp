/*
 * Forwards each call to the login model; the view shares that model and follows its events, so
 * nothing here drives the view directly.
 */
#include "gameViews/login/CLoginComponent.h"

#include "gameViews/login/VLoginComponent.h"

namespace zelvo {

// model_ is declared before view_, so it exists when the view's initializer reads it.
CLoginComponent::CLoginComponent()
    : model_(std::make_shared<MLoginComponent>()), view_(std::make_shared<VLoginComponent>(model_)) {}

CLoginComponent::~CLoginComponent() = default;

const std::string& CLoginComponent::state() const { return model_->state(); }

void CLoginComponent::ShowLoginScreen() { model_->ChangeState(LOGIN_STATE); }

void CLoginComponent::ShowLoadingState() { model_->ChangeState(LOADING_STATE); }

void CLoginComponent::FacebookLogin(Callback callback) { model_->FacebookLogin(std::move(callback)); }

void CLoginComponent::ReLogin(Callback callback, bool isReload) {
    model_->authenticateWithServer(std::move(callback), isReload);
}

}  // namespace zelvo
