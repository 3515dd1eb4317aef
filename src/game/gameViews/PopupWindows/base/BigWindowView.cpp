/*
 * Builds the big window frame and reports a press on its close button as a CLOSE event. The
 * background comes first, since the close button and the header take their x from its width. The
 * close button is then moved once for the current stage and again on each stage resize. The stage
 * is held weakly, and dispose takes the resize listener off it before the parts are released.
 */
#include "gameViews/PopupWindows/base/BigWindowView.h"

#include <algorithm>

#include "gameViews/GameMain.h"
#include "gameViews/GameViews.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "platform/display/Director.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

BigWindowView::BigWindowView(std::string title) : title_(std::move(title)) {}

void BigWindowView::initClass(const std::any& obj, const std::shared_ptr<ProtoPopupModel>& /*model*/) {
    _windowData = obj;
    createComponents();
}

void BigWindowView::createComponents() {
    createComponent_Back();
    createComponent_CloseButton();
    createComponent_Header();
    // Without a current director there is no stage to follow, and the close button keeps the x it
    // got from the background.
    if (auto* director = platform::display::Director::current()) {
        stage_ = director->stagePtr();
        // The callback holds a bare this, so the listener must not outlive the view; dispose
        // removes it through the id kept here.
        resizeListener_ = director->stage().addEventListener(platform::display::Stage::RESIZE, [this] { placeCloseButton(); });
    }
    // The resize event reports later changes only, so the first placement needs its own call.
    placeCloseButton();
}

void BigWindowView::createComponent_Back() {
    _shadow = MainTextureUI::createImgByName(MainTextureUI::POPUP_SUDOW_BG);
    if (_shadow) {
        // The shadow starts 8 units up and left of the frame, so its margin shows around the
        // background.
        _shadow->x(-8);
        _shadow->y(-8);
        _shadow->width(ProtoPopupController::sWidth);
        _shadow->height(ProtoPopupController::sHeight);
        addChild(_shadow);
    }
    _background = MainTextureUI::createImgByName(MainTextureUI::POPUP_BIG_BG);
    if (_background) {
        _background->y(-2);
        _background->touchable(false);
        addChild(_background);
    }
}

void BigWindowView::createComponent_CloseButton() {
    _btnClose = std::make_shared<WindowCloseBigButton>();
    const double backX = _background ? _background->x() : 0;
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    // This x lasts only until placeCloseButton finds a stage; then closeMaxX and the stage width
    // decide.
    _btnClose->x(backX + backWidth - _btnClose->width() - 7);
    _btnClose->y(5);
    closeListener_ = _btnClose->addEventListener(BaseButton::TRIGGERED, [this] {
        // The first press closes; later presses find no listener.
        _btnClose->removeEventListener(BaseButton::TRIGGERED, closeListener_);
        closeListener_ = 0;
        onCloseClick();
    });
    addChild(_btnClose);
}

void BigWindowView::createComponent_Header() {
    _header = std::make_shared<GpuTextField>(100, 35, "", "Arial", 27, 0xFFCA6B);
    _header->autoScale(false);
    // The field's width follows its text, which is why every change of text has to centre it
    // again.
    _header->autoSize(platform::canvas::TextFieldAutoSize::Horizontal);
    _header->touchable(false);
    _header->y(UI_HEADER_Y);
    addChild(_header);
    // This runs after the field is stored, because headerText returns at once while there is no
    // header.
    headerText(title_);
}

void BigWindowView::headerText(const std::string& text) {
    if (!_header) return;
    _header->text(text);
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    // On a background 894 wide, a text 200 wide gets x = 447 - 100 = 347.
    _header->x(backWidth / 2 - _header->width() / 2);
}

void BigWindowView::placeCloseButton() {
    if (!_btnClose) return;
    auto stage = stage_.lock();
    if (!stage) return;
    _btnClose->x(closeButtonX(stage->stageWidth(), _btnClose->width(), closeMaxX()));
}

double BigWindowView::closeButtonX(double stageWidth, double buttonWidth, double maxX) {
    double gameViewX = 0;
    if (auto screen = GameMain::main(); screen && screen->view()) gameViewX = screen->view()->x();
    // With a button 54 wide and the game view at x 0, a stage of 1000 gives min(840, 936) = 840,
    // while a stage of 800 gives min(840, 736) = 736. The game view's x is subtracted because the
    // button is placed in the window's coordinates and the stage width is not.
    return std::min(maxX, stageWidth - gameViewX - buttonWidth - 10);
}

// Only announces the press; closing is up to whoever listens for CLOSE.
void BigWindowView::onCloseClick() { dispatchEventWith(CLOSE); }

void BigWindowView::dispose() {
    // The stage may be gone already, and then there is nothing to remove the listener from.
    if (auto stage = stage_.lock(); stage && resizeListener_) stage->removeEventListener(resizeListener_);
    resizeListener_ = 0;
    stage_.reset();
    if (_btnClose) {
        _btnClose->removeFromParent();
        _btnClose->dispose();
    }
    _btnClose.reset();
    _shadow.reset();
    _background.reset();
    _header.reset();
    ProtoPopupView::dispose();
}

}  // namespace zelvo
