/*
 * Runs the purchase congratulation: it takes the bought package from the opening data, wires up
 * model and view, and hands the view its pieces one by one. The background goes in first because
 * the later pieces are centred on its width. createInfo() is the step subclasses replace, and both
 * addInfo() and createCountInfo() serve it. Pressing the gold button leads to backToGame(), while
 * the small close button is wired by the model.
 */
#include "gameViews/PopupWindows/shops/BuyCongratulationController.h"

#include "gameViews/PopupWindows/shops/BuyCongratulationModel.h"
#include "gameViews/PopupWindows/shops/BuyCongratulationView.h"
#include "gameViews/PopupWindows/shops/SilverShopController.h"
#include "platform/controls/Button.h"
#include "ui/components/buttons/BigGoldButton.h"
#include "ui/components/buttons/SmallPopupBtnClose.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

using platform::canvas::GpuTextField;

namespace {
// The info text's top, under the header.
constexpr double INFO_Y = 95;
}  // namespace

void BuyCongratulationController::initClass(const std::any& obj) {
    // The pointer form of any_cast yields null on another type instead of throwing, so opening
    // data without a package leaves package_ empty.
    if (const auto* bought = std::any_cast<std::shared_ptr<StorePackage>>(&obj)) package_ = *bought;
    auto view = std::make_shared<BuyCongratulationView>();
    mView = view;
    auto model = std::make_shared<BuyCongratulationModel>();
    mModel = model;
    // Model and view are each initialised with the other, so both must exist before either call,
    // and the base follows once both are set.
    model->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);

    view->addBack(MainTextureUI::createImgByName(MainTextureUI::AMULET_SMALL_BG));
    closeButton_ = std::make_shared<SmallPopupBtnClose>();
    model->addButtonClose(*closeButton_);
    view->addButtonClose(closeButton_);
    view->addHeader(MainTextureUI::createImgByName(MainTextureUI::CONGRATULATION));
    createInfo();
    backButton_ = std::make_shared<BigGoldButton>();
    backButton_->label(BACK_TO_GAME);
    // A weak reference keeps the button, which this controller owns, from owning the controller in
    // turn.
    auto weak = weakAs<BuyCongratulationController>();
    backListener_ = backButton_->addEventListener(platform::controls::Button::TRIGGERED, [weak] {
        if (auto self = weak.lock()) self->backToGame();
    });
    view->addButton(backButton_);

    mModel->loaded();
}

// Valid only after initClass() has set mView; the cast is unchecked because the view is created
// there with this type.
BuyCongratulationView& BuyCongratulationController::congratulationView() const {
    return static_cast<BuyCongratulationView&>(*mView);
}

std::shared_ptr<GpuTextField> BuyCongratulationController::addInfo(double width, double height, const std::string& text,
                                                                     double y) {
    auto field = std::make_shared<GpuTextField>(width, height, text, InterfaceVars::MAIN_FONT, 16, 0xFFFFFF);
    field->touchable(false);
    // Centred on the window: a text 200 wide in a window of 317 starts at 58.5.
    field->x((congratulationView().windowWidth() - width) / 2);
    field->y(y);
    congratulationView().addChild(field);
    info_.push_back(field);
    return field;
}

void BuyCongratulationController::createInfo() {
    // With no package, or one without a name, the sentence is built around an empty name.
    const std::string name = package_ && package_->name() ? *package_->name() : "";
    auto bought = addInfo(200, 100, "You\u2019ve just bought " + name + ".", INFO_Y);
    bought->fontSize(22);
    bought->hAlign(platform::canvas::TextAlign::Center);
    bought->vAlign(platform::canvas::VerticalAlign::Center);
    auto luck = addInfo(220, 30, GOOD_LUCK, INFO_Y + 100);
    InterfaceVars::setTextFieldStyle(*luck, InterfaceVars::BALANCE_BUY1);
    luck->fontSize(16);
    luck->touchable(false);
}

void BuyCongratulationController::createCountInfo(const std::string& unit) {
    // The fallback list makes the whole expression a temporary, which the reference keeps alive
    // until the function ends.
    const auto& items = package_ ? package_->items() : StorePackage::ItemList{};
    // The count stays 0 for an absent package, an empty list or a null first item.
    const std::int32_t count = !items.empty() && items.front() ? items.front()->count() : 0;
    auto field = addInfo(220, 100, "You've bought " + std::to_string(count) + " " + unit, INFO_Y);
    InterfaceVars::setTextFieldStyle(*field, InterfaceVars::BALANCE_BUY1);
    field->touchable(false);
}

void BuyCongratulationController::backToGame() {
    // The strong reference keeps this object alive until the handler returns, whatever close()
    // lets go.
    auto keep = selfAs<BuyCongratulationController>();
    close();
    if (auto* shop = SilverShopController::silverShop()) shop->closePanel();
}

void BuyCongratulationController::dispose() {
    // The listener is removed while the button is still held, and the cleared id makes a second
    // dispose() skip this step.
    if (backButton_ && backListener_) backButton_->removeEventListener(backListener_);
    backListener_ = 0;
    if (closeButton_) closeButton_->buttonClick(nullptr);
    info_.clear();
    closeButton_.reset();
    backButton_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
