/*
 * Builds the window's content in one go once the chakra's record is known; until then it has its
 * close button but none of the pieces made here. createContent stacks the background, header,
 * picture, texts, unlock rows and buttons at fixed positions, and dispose releases them again. The
 * controller reads the two buttons from here to attach its click handlers.
 */
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraView.h"

#include <cmath>

#include "gameViews/PopupWindows/CongratulationsNewChakra/AmuletsChakraItem.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/FreeSpinsChakraItem.h"
#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/base/ScoresBack.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/BigPinkButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// The x that centres a piece of that width on the window with its shadow, to the nearest pixel.
double centred(double width) {
    // Adding 0.5 before floor rounds halves up: 210.5 becomes 211. Whole pixels keep the piece off
    // fractional positions.
    return std::floor((ProtoPopupModel::STANDART_WINDOW_WIDTH + ProtoPopupModel::INDENT - width) / 2 + 0.5);
}

std::shared_ptr<GpuTextField> field(double width, double height, const std::string& text, const std::string& font,
                                    const TextStyle& style, double x, double y) {
    // The field starts empty and gets its text through fitText only after the style and
    // auto-scaling are set, so the fitting works with the final font settings.
    auto f = std::make_shared<GpuTextField>(width, height, "", font);
    InterfaceVars::setTextFieldStyle(*f, style);
    f->autoScale(true);
    StringUtils::fitText(f.get(), text);
    f->touchable(false);
    f->x(x);
    f->y(y);
    return f;
}
}  // namespace

void CongratulationsNewChakraView::createComponent_CloseButton() {
    BigWindowView::createComponent_CloseButton();
    // The base class creates and places the button; only its height is changed here, so this has
    // to follow the base call.
    if (_btnClose) _btnClose->y(CLOSE_Y);
}

void CongratulationsNewChakraView::createContent(const std::shared_ptr<GlobalChackra>& chakra) {
    // back_ doubles as the mark that the content has been built, so a second call adds nothing. A
    // null chakra leaves the view empty and still open to a later call.
    if (back_ || !chakra) return;
    back_ = std::make_shared<ScoresBack>();
    back_->createBackground();
    // Index 0 puts the background behind whatever the view already holds, such as the close
    // button.
    addChildAt(back_, 0);

    headerPicture_ = MainTextureUI::createImgByName(MainTextureUI::CONGRATULATION);
    // The header picture is optional: if the texture lookup gives none, the rest is laid out the
    // same, as no position depends on it.
    if (headerPicture_) {
        headerPicture_->x(centred(headerPicture_->width()));
        headerPicture_->y(75);
        addChild(headerPicture_);
    }
    headerText_ = field(300, 50, HEADER_TEXT, platform::canvas::Fonts::ARIAL, InterfaceVars::NEW_CHAKRA_HEADER,
                        centred(300), 139);
    addChild(headerText_);

    picture_ = std::make_shared<ExternalResourceImage>();
    picture_->init(chakra->full_image().value_or(""), true);
    picture_->x(135);
    picture_->y(170);
    addChild(picture_);

    // One colour from the record serves both name and description. It is applied after field() has
    // set the style, so it replaces the style's own colour.
    const std::uint32_t colour = platform::json::toColor(chakra->color());
    name_ = field(150, 40, chakra->name().value_or(""), platform::canvas::Fonts::TITLE, InterfaceVars::NEW_CHAKRA_NAME,
                  340, 220);
    name_->color(colour);
    addChild(name_);
    description_ = field(450, 150, chakra->description(), platform::canvas::Fonts::TITLE,
                         InterfaceVars::NEW_CHAKRA_DESCRIPTONS, 340, 260);
    description_->color(colour);
    addChild(description_);

    freeSpins_ = std::make_shared<FreeSpinsChakraItem>();
    freeSpins_->initClass(chakra);
    freeSpins_->x(125);
    freeSpins_->y(395);
    addChild(freeSpins_);
    // The amulet row is left out for a missing or empty list. The free spins row above is added in
    // every case, and the buttons keep their place either way.
    if (chakra->amulets() && !chakra->amulets()->empty()) {
        amulets_ = std::make_shared<AmuletsChakraItem>();
        amulets_->initClass(chakra);
        amulets_->x(125);
        amulets_->y(450);
        addChild(amulets_);
    }

    share_ = std::make_shared<BigPinkButton>();
    share_->label(SHARE_LABEL);
    share_->x(240);
    share_->y(550);
    addChild(share_);
    ok_ = std::make_shared<BigGoldButton>();
    ok_->label(OK_LABEL);
    ok_->x(472);
    ok_->y(550);
    addChild(ok_);
    // The close button stays above the content.
    if (_btnClose) addChild(_btnClose);
}

void CongratulationsNewChakraView::dispose() {
    // The two buttons have different types, so both are cast to the common base to share one loop.
    // They are null when the record never came, hence the check.
    for (const auto& button : {std::static_pointer_cast<platform::display::DisplayObject>(share_),
                               std::static_pointer_cast<platform::display::DisplayObject>(ok_)}) {
        if (!button) continue;
        // Detached before being disposed, so the base dispose at the end no longer finds them
        // among the children.
        button->removeFromParent();
        button->dispose();
    }
    share_.reset();
    ok_.reset();
    back_.reset();
    headerPicture_.reset();
    headerText_.reset();
    picture_.reset();
    name_.reset();
    description_.reset();
    freeSpins_.reset();
    amulets_.reset();
    BigWindowView::dispose();
}

}  // namespace zelvo
