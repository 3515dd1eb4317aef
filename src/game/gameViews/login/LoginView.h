#pragma once

#include "platform/display/Sprite.h"

namespace zelvo {

// The login component's view, in its least form: the loading state is a shown flag; `clearState()`
// removes it.
class LoginView : public platform::display::Sprite {
public:
    void showLoadingState() { loading_ = true; }
    void clearState() { loading_ = false; }
    bool loadingShown() const { return loading_; }

private:
    bool loading_ = false;
};

}  // namespace zelvo
