/*
 * Builds the caption's two pictures and two texts once, then only switches which of them are
 * visible. The texts share one place under the arrow, so state() shows one and hides the other.
 * updateState() picks the state from the player's opened chakras, and initClass starts with the
 * empty one.
 */
#include "gameViews/ChakraPanel/InfoText/InfoTextController.h"

#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// Both texts start at y 25 and differ in size, words and x: 80 px wide from -12 puts the centre at
// x 28, and 120 px from -23 puts it at 37.
std::shared_ptr<GpuTextField> caption(double width, double height, const char* text, double x) {
    auto field = std::make_shared<GpuTextField>(width, height, text, platform::canvas::Fonts::ARIAL);
    InterfaceVars::setTextFieldStyle(*field, InterfaceVars::CHAKRAS_ARROW_FONT);
    field->touchable(false);
    field->autoScale(true);
    field->x(x);
    field->y(InfoTextController::TOP_ARROW_HEIGHT);
    return field;
}
}  // namespace

void InfoTextController::initClass() {
    mView = std::make_shared<InfoTextView>();
    mModel = std::make_unique<InfoTextModel>(mView);
    mArrow = MainTextureUI::createImgByName(MainTextureUI::CHAKRAS_ARROW_TOP);
    // A picture that could not be made is left out, and state() skips it as well.
    if (mArrow) {
        mArrow->x(21);
        mView->addChild(mArrow);
    }
    mNextText = caption(80, 100, NEXT_TEXT, -12);
    mView->addChild(mNextText);
    mEmptyText = caption(120, 120, EMPTY_TEXT, -23);
    mView->addChild(mEmptyText);
    mDots = MainTextureUI::createImgByName(MainTextureUI::CHAKRAS_ARROW_BOTTOM);
    if (mDots) {
        mDots->x(21);
        mDots->y(BOTTOM_ARROW_HEIGHT);
        mView->addChild(mDots);
    }
    state(EMPTY);
}

void InfoTextController::updateState() {
    const auto& opened = MainServerVars::user().userChackras();
    // A null list counts the same as an empty one.
    state(opened && !opened->empty() ? NEXT : EMPTY);
}

void InfoTextController::state(const std::string& name) {
    // The name is normalised before it is kept: after state("abc"), currentState() gives "next".
    state_ = name == EMPTY ? EMPTY : NEXT;
    const bool next = state_ == NEXT;
    if (mNextText) mNextText->visible(next);
    if (mDots) mDots->visible(next);
    if (mEmptyText) mEmptyText->visible(!next);
    if (mArrow) mArrow->visible(true);
}

void InfoTextController::dispose() {
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mArrow.reset();
    mDots.reset();
    mNextText.reset();
    mEmptyText.reset();
    mModel.reset();
    mView.reset();
}

}  // namespace zelvo
