/*
 * Dresses a cButton as a leaderboard tab wholly in the constructor: skin first, then caption, font
 * and colours, leaving subclasses no setup steps.
 */
#include "gameViews/PopupWindows/Score/components/Tabs/ScoreTabButton.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"

namespace zelvo {

ScoreTabButton::ScoreTabButton(const std::string& caption, const TextStatesForButton& colours) {
    initClass(TextursForButtons::scoresTabs());
    text(caption);
    fontName(platform::canvas::Fonts::ARIAL);
    fontSize(14);
    fontWidth(WIDTH);
    fontY(32);
    fontColor(colours);
}

}  // namespace zelvo
