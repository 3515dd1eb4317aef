#pragma once

#include <memory>

#include "gameViews/login/state/BaseState.h"

namespace zelvo {

class ZelvoLoading;

// The loading screen: the background and a turning spinner in the middle of the design stage.
// It has no controls and stays until the component clears it or shows another screen.
class LoadingState : public BaseState {
public:
    using BaseState::BaseState;
    const std::shared_ptr<ZelvoLoading>& spinner() const { return spinner_; }

protected:
    void init() override;

private:
    std::shared_ptr<ZelvoLoading> spinner_;
};

}  // namespace zelvo
