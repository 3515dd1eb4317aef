#pragma once

#include <string>

#include "gameViews/footer/footerBetAndWin/WinDisplayView.h"

namespace zelvo {

// "BET" and the silver a spin costs; the value starts at "0", shown.
class BetView : public WinDisplayView {
public:
    BetView() : WinDisplayView("BET", SILVER_WIN_TEXT_COLOR, SILVER_WIN_COLOR) {}
    void bet(const std::string& text) { value_->text(text); }
};

}  // namespace zelvo
