#include "gameViews/login/CLoginComponent.h"

#include "gameViews/login/LoginView.h"

namespace zelvo {

CLoginComponent::CLoginComponent() : view_(std::make_shared<LoginView>()) {}

void CLoginComponent::ShowLoadingState() { view_->showLoadingState(); }

void CLoginComponent::FacebookLogin(Callback callback) {
    if (callback) callback(true);
}

void CLoginComponent::ReLogin(Callback callback, bool /*isReload*/) {
    if (callback) callback(true);
}

void CLoginComponent::dispose() {
    view_->removeFromParent();
    view_->dispose();
}

}  // namespace zelvo
