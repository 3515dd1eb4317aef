#pragma once

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// "WIN" and the silver won by the last spin; the value starts hidden.
class SilverWinView : public WinDisplayView {
public:
    SilverWinView() : WinDisplayView("WIN", InterfaceVars::FOOTER_SILVER_WIN_TEXT, InterfaceVars::FOOTER_SILVER_WIN) { win(0); }
};

}  // namespace zelvo
