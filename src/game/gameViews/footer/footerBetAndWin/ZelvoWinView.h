#pragma once

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"

namespace zelvo {

// "WIN" and the Zelvo points won in the running spin; the value starts hidden.
class ZelvoWinView : public WinDisplayView {
public:
    ZelvoWinView() : WinDisplayView("WIN", ZELVO_WIN_COLOR, ZELVO_WIN_COLOR) { win(0); }
};

}  // namespace zelvo
