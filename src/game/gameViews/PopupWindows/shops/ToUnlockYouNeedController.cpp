/*
 * Builds the small bubble that names the chakra locking a store package, and closes it through a
 * function set by its owner. initClass makes the view and model, gives the model its point,
 * initialises both and the base, then fills the view from top to bottom and reports it loaded. The
 * OK button acts on the model, while close() hands control to the owner's function.
 */
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedController.h"

#include "gameViews/PopupWindows/shops/ToUnlockYouNeedModel.h"
#include "gameViews/PopupWindows/shops/ToUnlockYouNeedView.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/InterfaceColors.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/globals/StorePackage.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
constexpr double W = ToUnlockYouNeedModel::WINDOW_WIDTH;
constexpr const char* SMALL_ATLAS = "small_320";
}  // namespace

void ToUnlockYouNeedController::initClass(const std::any& obj) {
    Data data;
    // An obj holding anything but Data leaves the defaults: no package, hence no chakra, no icon,
    // an empty name and the point (0, 0).
    if (const auto* given = std::any_cast<Data>(&obj)) data = *given;
    const auto chakra = data.itemValue ? data.itemValue->descriptionUnavailable() : nullptr;

    auto view = std::make_shared<ToUnlockYouNeedView>();
    auto model = std::make_shared<ToUnlockYouNeedModel>();
    mView = view;
    mModel = model;
    // Set before the model is initialised, since the model places the view from this point and
    // would otherwise use (0, 0).
    model->point(data.point);
    model->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);

    back_ = MainTextureUI::Scale9ImageByName(MainTextureUI::AMULET_SMALL_POP_BG);
    if (back_) {
        back_->width(W);
        back_->height(ToUnlockYouNeedModel::WINDOW_HEIGHT);
        view->addChild(back_);
    }

    text_ = std::make_shared<GpuTextField>(160, 50, TEXT);
    InterfaceVars::setTextFieldStyle(*text_, InterfaceVars::STORE_TO_UNLOCK_TEXT);
    text_->touchable(false);
    text_->x((W - 160) / 2);
    text_->y(TEXT_Y);
    view->addChild(text_);

    // The icon may come after the bubble is shown; it is centred once it is in.
    icon_ = std::make_shared<ExternalResourceImage>();
    icon_->touchable(false);
    // Held weakly because the controller owns the icon: a strong reference in the icon's listener
    // would keep both alive.
    auto weak = weakAs<ToUnlockYouNeedController>();
    icon_->addEventListener(ExternalImage::LOADED, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->centreIcon();
    });
    view->addChild(icon_);
    if (chakra && chakra->icon_image()) icon_->init(*chakra->icon_image());
    centreIcon();

    name_ = std::make_shared<GpuTextField>(208, 20, "");
    InterfaceVars::setTextFieldStyle(*name_, InterfaceVars::STORE_TO_UNLOCK_CHAKRAS_FONT);
    name_->color(platform::json::toColor(platform::json::Json(chakra ? chakra->color() : "0x000")));
    name_->autoScale(true);
    name_->touchable(false);
    name_->x((W - 208) / 2);
    name_->y(NAME_Y);
    StringUtils::fitText(name_.get(), chakra && chakra->name() ? *chakra->name() : "");
    view->addChild(name_);

    ok_ = std::make_shared<AnimatedButton>();
    ok_->atlas(SMALL_ATLAS);
    ok_->scaleRectangle(platform::display::Rectangle{10, 10, 10, 10});
    ok_->currentWidth(140);
    ok_->currentHeight(28);
    ok_->initClass(ShowLoadPath::scaledButton());
    ok_->text(OK);
    ok_->fontBold(true);
    ok_->fontSize(11);
    ok_->fontWidth(140);
    ok_->fontHalign("center");
    ok_->fontY(6);
    ok_->fontColor(InterfaceColors::ScoreInviteButton());
    ok_->fontFilters(InterfaceColors::ScoreInviteButtonFilters());
    ok_->x((W - 140) / 2);
    ok_->y(OK_Y);
    model->addButtonClose(*ok_);
    view->addChild(ok_);

    // Comes last, once the view holds all its widgets.
    mModel->loaded();
}

// ICON_Y is the icon's middle, not its top edge as with the other Y constants. An icon of 60 by 60
// lands at x = (210 - 60) / 2 = 75 and y = 70 - 30 = 40. It runs again on LOADED because the size
// may change then.
void ToUnlockYouNeedController::centreIcon() {
    if (!icon_) return;
    icon_->x((W - icon_->width()) / 2);
    icon_->y(ICON_Y - icon_->height() / 2);
}

void ToUnlockYouNeedController::close() {
    // The owner's function may drop the last outside reference to this controller, so one is held
    // until the call returns. The function is moved out and the member cleared before the call, so
    // a nested close() finds nothing to run.
    auto keep = selfAs<ToUnlockYouNeedController>();
    auto fn = std::move(closeFunction_);
    closeFunction_ = nullptr;
    if (fn) fn();
}

void ToUnlockYouNeedController::dispose() {
    if (disposed()) return;
    // Both ways to close are cut before the widgets are let go: the owner's function is forgotten
    // without being called, and the button loses its handler.
    closeFunction_ = nullptr;
    if (ok_) ok_->buttonClick(nullptr);
    back_.reset();
    text_.reset();
    icon_.reset();
    name_.reset();
    ok_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
