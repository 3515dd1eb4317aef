/*
 * Decides whether a new total jumps into place or counts up from the shown one.
 */
#include "gameViews/footer/footerBetAndWin/ZelvoWinModel.h"

namespace zelvo {

void ZelvoWinModel::changeWin(int value) {
    if (value == 0) {
        show(0);
        return;
    }
    if (play()) return;
    // From 5, a 6 or any lower value shows at once and a 7 counts up. The difference is taken in
    // `long long` so that it cannot overflow.
    if (static_cast<long long>(value) - mWin() < 2) {
        show(value);
        return;
    }
    countUp(mWin(), value);
}

}  // namespace zelvo
