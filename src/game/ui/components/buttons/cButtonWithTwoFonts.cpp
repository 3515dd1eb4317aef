/*
 * Passes each second-line text setting straight to the view. Nothing is stored here, so a call
 * without a view has no effect.
 */
#include "ui/components/buttons/cButtonWithTwoFonts.h"

namespace zelvo {

// twoFontsView() casts without a check, so an override of createView() must still return a
// vButtonWithTwoFonts.
#define ZELVO_FORWARD(setter, type)                  \
    void cButtonWithTwoFonts::setter(type v) {       \
        if (auto view = twoFontsView()) view->setter(v); \
    }

ZELVO_FORWARD(secondText, const std::string&)
ZELVO_FORWARD(fontSecondColor, const TextStatesForButton&)
ZELVO_FORWARD(fontSecondX, double)
ZELVO_FORWARD(fontSecondY, double)
ZELVO_FORWARD(fontSecondWidth, double)
ZELVO_FORWARD(fontSecondSize, double)
ZELVO_FORWARD(fontSecondName, const std::string&)
ZELVO_FORWARD(fontSecondHalign, const std::string&)
ZELVO_FORWARD(fontSecondValign, const std::string&)
ZELVO_FORWARD(fontSecondFilters, vButton::FilterMap)
ZELVO_FORWARD(fontSecondBold, bool)

#undef ZELVO_FORWARD

}  // namespace zelvo
