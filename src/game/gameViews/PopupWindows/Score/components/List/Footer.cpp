/*
 * Builds the caption strip over a board's rows from the label strings, with an optional separator
 * line. Its width comes from the row class, so the right-hand caption ends where the rows end.
 */
#include "gameViews/PopupWindows/Score/components/List/Footer.h"

#include "gameViews/PopupWindows/Score/components/List/ScoreUserPrototipe.h"
#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo::scorelist {

using platform::canvas::GpuTextField;

namespace {
// Makes a 20 px high caption in the shared footer style that lets touches through.
std::shared_ptr<GpuTextField> caption(const std::string& text, double width) {
    auto field = std::make_shared<GpuTextField>(width, 20, text, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*field, InterfaceVars::SCORE_FUTER);
    field->touchable(false);
    return field;
}
}  // namespace

void Footer::initClass() {
    const double width = ScoreUserPrototipe::ROW_WIDTH;
    line_ = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    // The line is left out when its texture is not found; the captions do not depend on it.
    if (line_) {
        line_->width(width);
        line_->y(LINE_Y);
        line_->touchable(false);
        addChild(line_);
    }
    place_ = caption(labelPlace_, 80);
    addChild(place_);
    name_ = caption(labelName_, 150);
    name_->x(NAME_X);
    addChild(name_);
    points_ = caption(labelZelvoPoints_, 200);
    points_->hAlign(platform::canvas::TextAlign::Right);
    // The field is 200 px wide and right-aligned, so starting it 200 px before the row's end puts
    // the text flush with that end.
    points_->x(width - 200);
    addChild(points_);
}

void Footer::dispose() {
    line_.reset();
    place_.reset();
    name_.reset();
    points_.reset();
    Sprite::dispose();
}

}  // namespace zelvo::scorelist
