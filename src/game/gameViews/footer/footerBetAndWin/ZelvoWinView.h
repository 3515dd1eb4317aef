#pragma once

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// "WIN" and the Zelvo points won in the running spin; the value starts hidden.
class ZelvoWinView : public WinDisplayView {
public:
    ZelvoWinView() : WinDisplayView("WIN", InterfaceVars::FOOTER_ZELVO_WIN, InterfaceVars::FOOTER_ZELVO_WIN) { win(0); }
};

}  // namespace zelvo
