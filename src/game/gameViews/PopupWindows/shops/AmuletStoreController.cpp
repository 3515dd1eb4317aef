#include "gameViews/PopupWindows/shops/AmuletStoreController.h"

#include "Zelvo.h"
#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/shops/AmuletStoreModel.h"
#include "gameViews/PopupWindows/shops/AmuletStoreView.h"
#include "gameViews/PopupWindows/shops/PopupSprite.h"
#include "gameViews/PopupWindows/shops/amulet/ItemAmuletBase.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmulets.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsModel.h"
#include "gameViews/PopupWindows/shops/amulet/ScrollForAmuletsView.h"
#include "platform/display/Director.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/json/Json.h"
#include "ui/components/buttons/SmallPinkButton.h"
#include "ui/components/buttons/WindowCloseBigButton.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/ShopPopupEvent.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/ServerResponses.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShopGlobal.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"
#include "utils/sound/EmbdedSounds.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

AmuletStoreController* sAmuletStore = nullptr;

// The amulet id of the opening data {"clickAmuletId": id}; -1 without one.
std::int32_t clickedAmulet(const std::any& obj) {
    if (const auto* json = std::any_cast<pj::Json>(&obj); json && json->is_object()) {
        if (const auto* value = pj::find(*json, "clickAmuletId")) return pj::toInt(*value);
    }
    if (const auto* id = std::any_cast<std::int32_t>(&obj)) return *id;
    return -1;
}

// The amulet id of a package: its first item's id, or none for a package without items.
std::optional<std::int32_t> amuletOf(const StorePackage& package) {
    const auto& items = package.items();
    if (items.empty() || !items.front()) return std::nullopt;
    return items.front()->id();
}

}  // namespace

AmuletStoreController::AmuletStoreController() { sAmuletStore = this; }

AmuletStoreController::~AmuletStoreController() {
    if (sAmuletStore == this) sAmuletStore = nullptr;
    stopListening();
}

AmuletStoreController* AmuletStoreController::amuletStore() { return sAmuletStore; }

std::shared_ptr<AmuletStoreView> AmuletStoreController::storeView() const {
    return std::dynamic_pointer_cast<AmuletStoreView>(mView);
}

void AmuletStoreController::initClass(const std::any& obj) {
    sAmuletStore = this;
    clickAmuletId_ = clickedAmulet(obj);

    auto view = std::make_shared<AmuletStoreView>();
    auto model = std::make_shared<AmuletStoreModel>();
    mView = view;
    mModel = model;
    model->initClass(mView, obj);
    view->initClass(obj, mModel);
    ProtoPopupController::initClass(obj);

    scroller_ = std::make_shared<ScrollForAmulets>();
    scroller_->initClass();
    view->build(scroller_);
    model->closeButton(view->closeButton());
    const auto weak = weakAs<AmuletStoreController>();
    if (view->getSilverButton()) {
        getSilverListener_ = view->getSilverButton()->addEventListener(BaseButton::TRIGGERED, [weak] {
            if (auto self = weak.lock(); self && !self->disposed()) self->getSilver();
        });
    }

    if (auto* director = platform::display::Director::current()) {
        stage_ = director->stagePtr();
        resize_ = director->stage().addEventListener(platform::display::Stage::RESIZE, [weak] {
            if (auto self = weak.lock(); self && !self->disposed()) self->placeCloseButton();
        });
    }
    closePlacement_ = platform::core::TimeoutHandle(CLOSE_PLACEMENT_MS, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->placeCloseButton();
    });

    mModel->loaded();

    auto& router = HTTPConnect::connect().resonseParser();
    router_ = router.weak_from_this();
    awaiting_ = true;
    answerListener_ = router.addEventListener(ServerRequest::STORES, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->onCatalogue();
    });
    const std::string platform = Zelvo::zelvo() ? Zelvo::zelvo()->platform() : std::string();
    ServerRequest().newRequest(ServerRequest::STORES, {{"platform", platform}, {"shop_id", SHOP_ID}});
}

void AmuletStoreController::placeCloseButton() {
    if (auto view = storeView()) view->placeCloseButton();
}

void AmuletStoreController::stopListening() {
    if (auto router = router_.lock(); router && answerListener_) router->removeEventListener(answerListener_);
    answerListener_ = 0;
    router_.reset();
}

void AmuletStoreController::onCatalogue() {
    if (!awaiting_) return;
    awaiting_ = false;
    stopListening();
    const auto view = storeView();
    if (!view || !scroller_) return;
    view->removeSpinner();

    auto strip = std::make_shared<platform::display::Sprite>();
    const auto& catalogue = MainServerVars::shop()->amulets();
    packages_.assign(catalogue.begin(), catalogue.end());
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        const auto& package = packages_[i];
        if (!package) continue;
        auto column = std::make_shared<ItemAmuletBase>();
        column->initClass(package);
        column->x(PACET_WIDTH * static_cast<double>(i));
        strip->addChild(column);
        columns_.push_back(column);
        amuletsLib_[package->id()] = column;
    }
    strip_ = strip;
    scroller_->addContent(strip);
    DebugTrace::write("amulet store: " + std::to_string(columns_.size()) + " columns shown");
    if (clickAmuletId_ > -1) scrollToAmulet(clickAmuletId_);
}

std::shared_ptr<ItemAmuletBase> AmuletStoreController::columnOf(std::int32_t amuletId) const {
    for (const auto& column : columns_)
        if (column && column->hasItem() && column->item_id() == amuletId) return column;
    return nullptr;
}

void AmuletStoreController::scrollToAmulet(std::int32_t amuletId) {
    if (disposed() || !scroller_) return;
    std::size_t index = 0;
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        if (packages_[i] && amuletOf(*packages_[i]) == amuletId) {
            index = i;
            break;
        }
    }
    scroller_->scrollToStep(static_cast<int>(index / 3));
    DebugTrace::write("amulet store: to amulet " + std::to_string(amuletId) + ", step " +
                      std::to_string(scroller_->model() ? scroller_->model()->step() : 0));
    clickAmuletId_ = 0;
}

void AmuletStoreController::responseBuy(const std::shared_ptr<StorePackage>& package) {
    if (disposed()) return;
    if (package) buyAmulet_ = package;
    if (buyAmulet_) {
        // A copy of the list: the rebuilt columns stay where they are.
        const auto columns = columns_;
        for (const auto& column : columns)
            if (column && column->id() == buyAmulet_->id()) column->UpdateByState();
    }
    updateActivation();
    if (auto* app = Zelvo::zelvo(); app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::SITCH_AMULET);
}

void AmuletStoreController::updateActivation() {
    if (disposed()) return;
    const auto lib = amuletsLib_;
    for (const auto& [id, column] : lib)
        if (column) column->updateActivation();
}

void AmuletStoreController::removeUsedAmulet(std::int32_t amuletId) {
    if (disposed()) return;
    if (auto column = columnOf(amuletId)) column->RemoveUsedAmulet();
}

void AmuletStoreController::timeIsOver(std::int32_t amuletId) {
    if (disposed()) return;
    if (auto column = columnOf(amuletId)) column->UpdateByState();
}

void AmuletStoreController::removeAmulet(std::int32_t amuletId) {
    if (disposed()) return;
    auto column = columnOf(amuletId);
    if (!column) return;
    amuletsLib_.erase(column->id());
    std::erase(columns_, column);
    // The column may be the one whose countdown called here: it is freed after that returns.
    ItemAmuletBase::disposeLater(column);
    if (scroller_) scroller_->scrollToStep(1);
}

void AmuletStoreController::createPopup(const std::shared_ptr<StorePackage>& package, const platform::display::Point& point) {
    if (disposed()) return;
    if (const auto view = storeView(); view && view->popupSprite()) view->popupSprite()->createPopup(package, point);
}

void AmuletStoreController::clearPopUp() {
    if (disposed()) return;
    if (const auto view = storeView(); view && view->popupSprite()) view->popupSprite()->clearPopUp();
}

void AmuletStoreController::getSilver() {
    if (disposed()) return;
    ShopPopupEvent event;
    event.setAction(ShopPopupEvent::BUY_SILVER);
    event.exec();
    auto screen = GameMain::main();
    if (auto popups = screen ? screen->popupWindows() : nullptr) {
        auto keep = shared_from_this();
        popups->createPopub(PopupWindowsController::SILVER_STORES);
    }
}

void AmuletStoreController::dispose() {
    if (disposed()) return;
    stopListening();
    awaiting_ = false;
    if (auto stage = stage_.lock(); stage && resize_) stage->removeEventListener(resize_);
    resize_ = 0;
    stage_.reset();
    closePlacement_.cancel();
    if (const auto view = storeView(); view && view->getSilverButton() && getSilverListener_)
        view->getSilverButton()->removeEventListener(getSilverListener_);
    getSilverListener_ = 0;
    buyAmulet_.reset();
    if (sAmuletStore == this) sAmuletStore = nullptr;
    amuletsLib_.clear();
    columns_.clear();
    packages_.clear();
    if (scroller_) scroller_->dispose();
    scroller_.reset();
    strip_.reset();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
