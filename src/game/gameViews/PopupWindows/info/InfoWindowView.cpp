/*
 * Builds the window's content in two stages from the `ViewData` held in `_windowData`: the title
 * picture with the header, and the scrolling text later, when `createContent` is called.
 */
#include "gameViews/PopupWindows/info/InfoWindowView.h"

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/Score/components/Pages/ScoreScrollPanel.h"
#include "gameViews/PopupWindows/info/InfoWindowModel.h"
#include "gameViews/PopupWindows/info/ScrolableTextField.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

void InfoWindowView::createComponent_Header() {
    const auto* data = std::any_cast<InfoWindowModel::ViewData>(&_windowData);
    if (!data || !data->title) return;
    title_ = MainTextureUI::createImgByName(*data->title);
    if (!title_) return;
    const double backWidth = _background ? _background->width() : ProtoPopupModel::STANDART_WINDOW_WIDTH;
    // The cast drops the fraction so that the picture sits on a whole pixel: a background of 901
    // and a picture of 300 give 300.5, hence x = 300.
    title_->x(int((backWidth - title_->width()) / 2));
    title_->y(TITLE_Y);
    title_->touchable(false);
    addChild(title_);
}

void InfoWindowView::createContent() {
    // An existing panel makes a repeated call do nothing. `dispose` clears `panel_`, so the second
    // check is needed to stop a late call from building it again.
    if (panel_ || disposed()) return;
    const auto* data = std::any_cast<InfoWindowModel::ViewData>(&_windowData);
    panel_ = std::make_shared<ScoreScrollPanel>();
    panel_->initClass();
    panel_->setSize(PANEL_WIDTH, PANEL_HEIGHT);
    panel_->horizontalScrollPolicy(platform::controls::ScrollPolicy::Off);
    panel_->x(PANEL_X);
    panel_->y(PANEL_Y);
    // The height of 10 is only a start, as vertical auto-sizing below fits it to the text.
    text_ = std::make_shared<ScrolableTextField>(TEXT_WIDTH, 10, data ? data->info : std::string(), "Arial", 15, 0xFFFFFF);
    text_->hAlign(platform::canvas::TextAlign::Left);
    text_->vAlign(platform::canvas::VerticalAlign::Top);
    text_->autoScale(false);
    text_->autoSize(platform::canvas::TextFieldAutoSize::Vertical);
    text_->touchable(false);
    panel_->content()->addChild(text_);
    addChild(panel_);
    // Done last, when the text is in the panel and can be measured.
    panel_->readjustLayout();
}

void InfoWindowView::dispose() {
    title_.reset();
    panel_.reset();
    text_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
