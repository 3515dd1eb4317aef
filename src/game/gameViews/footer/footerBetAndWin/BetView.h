#pragma once

#include <string>

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// "BET" and the silver a spin costs; the value starts at "0", shown.
class BetView : public WinDisplayView {
public:
    BetView() : WinDisplayView("BET", InterfaceVars::FOOTER_SILVER_WIN_TEXT, InterfaceVars::FOOTER_SILVER_WIN) {}
    void bet(const std::string& text) { value_->text(text); }
};

}  // namespace zelvo
