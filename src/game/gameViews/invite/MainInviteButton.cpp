#include "gameViews/invite/MainInviteButton.h"

namespace zelvo {

MainInviteButton::MainInviteButton() {
    visible(false);
    alpha(0);
}

void MainInviteButton::show() {
    visible(true);
    alpha(1);
}

}  // namespace zelvo
