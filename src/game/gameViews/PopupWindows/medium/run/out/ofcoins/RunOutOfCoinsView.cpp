/*
 * Builds the out-of-coins window's parts over the medium frame, placing the header and button from
 * the background's size and the picture and advice at fixed offsets. Either picture may be
 * missing, and the rest is still built. A press on the button leaves the view as EVENT_BUY_COINS.
 */
#include "gameViews/PopupWindows/medium/run/out/ofcoins/RunOutOfCoinsView.h"

#include "platform/canvas/Fonts.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

using platform::canvas::GpuTextField;

void RunOutOfCoinsView::createComponents() {
    MediumWindowView::createComponents();
    const double width = backgroundWidth();
    // Without a background the height counts as 0, which keeps the button's placing free of a null
    // access.
    const double height = _background ? _background->height() : 0;

    headerPicture_ = MainTextureUI::createImgByName(MainTextureUI::RUN_OUT_OF_COINS_HEADER);
    if (headerPicture_) {
        headerPicture_->touchable(false);
        headerPicture_->x(width / 2 - headerPicture_->width() / 2);
        headerPicture_->y(UI_HEADER_Y);
        addChild(headerPicture_);
    }

    silver_ = MainTextureUI::createImgByName(MainTextureUI::RUN_OUT_OF_COINS_ICON);
    double descriptionX = 35;
    if (silver_) {
        silver_->touchable(false);
        silver_->x(35);
        silver_->y(260);
        addChild(silver_);
        // The advice starts 15 past the picture: a picture 80 wide puts it at 35 + 80 + 15 = 130.
        // With no picture it moves to the left edge at 35.
        descriptionX = silver_->x() + silver_->width() + 15;
    }
    description_ = std::make_shared<GpuTextField>(190, 100, "", platform::canvas::Fonts::ARIAL, 14, 0xFFFFFF);
    description_->hAlign(platform::canvas::TextAlign::Left);
    description_->vAlign(platform::canvas::VerticalAlign::Top);
    description_->autoScale(false);
    description_->touchable(false);
    // The text carries <br> tags, which need HTML mode to act as line breaks.
    description_->isHtmlText(true);
    description_->text(DESCRIPTION);
    description_->x(descriptionX);
    description_->y(260);
    addChild(description_);

    buyCoins_ = std::make_shared<BigGoldButton>();
    buyCoins_->label(BUY_COINS_LABEL);
    buyCoins_->x(width / 2 - 103);
    buyCoins_->y(height / 2 - 37);
    // The handler captures the bare view, so it must not outlive it; dispose removes it.
    buyCoins_->addEventListener(BigGoldButton::TRIGGERED, [this] { dispatchEventWith(EVENT_BUY_COINS); });
    addChild(buyCoins_);
}

void RunOutOfCoinsView::dispose() {
    // Others can hold the button through buyCoins(), so dropping the pointer alone might leave the
    // handler behind with a dead view.
    if (buyCoins_) buyCoins_->removeEventListeners();
    silver_.reset();
    headerPicture_.reset();
    description_.reset();
    buyCoins_.reset();
    MediumWindowView::dispose();
}

}  // namespace zelvo
