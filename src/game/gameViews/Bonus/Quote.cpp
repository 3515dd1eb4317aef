/*
 * Builds the quote in its constructor: the line picture first, so that the text lies above it,
 * then the quote and author fields filled from MainServerVars::zelvoReel.
 */
#include "gameViews/Bonus/Quote.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

Quote::Quote() {
    touchable(false);
    // Without its art the line is left out and the texts are still built.
    if (auto line = MainTextureUI::createImgByName(MainTextureUI::ZELVO_REEL_QUOTE_LINE)) {
        line->x(85);
        line->y(-15);
        addChild(line);
    }
    const auto reel = MainServerVars::zelvoReel();
    quote_ = std::make_shared<GpuTextField>(680, 100, "", platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*quote_, InterfaceVars::REEL_FONT4);
    quote_->x(85);
    quote_->y(20);
    // With no reel data the field gets empty text but is still made, so quote() and author() are
    // non-null after construction.
    StringUtils::fitText(quote_.get(), reel ? reel->quote() : "");
    addChild(quote_);
    author_ = std::make_shared<GpuTextField>(200, 45, "", platform::canvas::Fonts::TITLE);
    InterfaceVars::setTextFieldStyle(*author_, InterfaceVars::REEL_FONT5);
    author_->x(640);
    author_->y(55);
    StringUtils::fitText(author_.get(), reel ? reel->author() : "");
    addChild(author_);
}

}  // namespace zelvo
