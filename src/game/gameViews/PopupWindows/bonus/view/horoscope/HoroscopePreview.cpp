/*
 * Joins the digit layer and the text line into one preview and passes play and stop on to the
 * digits; the text does not move.
 */
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePreview.h"

#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopeNumbers.h"
#include "gameViews/PopupWindows/bonus/view/horoscope/HoroscopePreviewText.h"

namespace zelvo {

void HoroscopePreview::initClass() {
    touchable(false);
    numbers_ = std::make_shared<HoroscopeNumbers>();
    numbers_->initClass();
    // The digits are added first, so the text line lies above them.
    addChild(numbers_);
    text_ = std::make_shared<HoroscopePreviewText>();
    text_->initClass();
    addChild(text_);
}

void HoroscopePreview::play() {
    // Before initClass and after dispose there is no layer, and the call does nothing.
    if (numbers_) numbers_->play();
}

void HoroscopePreview::stop() {
    if (numbers_) numbers_->stop();
}

void HoroscopePreview::dispose() {
    if (disposed()) return;
    if (numbers_) numbers_->dispose();
    if (text_) text_->dispose();
    numbers_.reset();
    text_.reset();
    GameSprite::dispose();
}

}  // namespace zelvo
