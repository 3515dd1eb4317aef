#pragma once

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"

namespace zelvo {

// "WIN" and the silver won by the last spin; the value starts hidden.
class SilverWinView : public WinDisplayView {
public:
    SilverWinView() : WinDisplayView("WIN", SILVER_WIN_TEXT_COLOR, SILVER_WIN_COLOR) { win(0); }
};

}  // namespace zelvo
