/*
 * Runs the amulet store from the catalogue request to the closing. The first answer is turned into
 * a strip with one slot for each package, and packages_, removed_ and the strip's slots share the
 * same index from then on. As the strip moves, columns are built and freed, and columns_ and
 * amuletsLib_ are refilled to match. Calls from outside reach a built column through those
 * lookups, or change the package's count when there is no column.
 */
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
#include "ui/components/list/BandRows.h"
#include "utils/DebugTrace.h"
#include "utils/FreedMemory.h"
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

// A plain pointer that owns nothing. The store made or opened last holds it, and a store clears it
// only if it still points to itself, so an older one going away does not unregister a newer one.
AmuletStoreController* sAmuletStore = nullptr;

// The amulet id of the opening data {"clickAmuletId": id}; -1 without one.
std::int32_t clickedAmulet(const std::any& obj) {
    // An object without the key, or a value that is no JSON, falls through to the check below.
    if (const auto* json = std::any_cast<pj::Json>(&obj); json && json->is_object()) {
        if (const auto* value = pj::find(*json, "clickAmuletId")) return pj::toInt(*value);
    }
    // A bare 32-bit integer is taken as the id as well.
    if (const auto* id = std::any_cast<std::int32_t>(&obj)) return *id;
    return -1;
}

// The amulet id of a package: its first item's id, or none for a package without items.
std::optional<std::int32_t> amuletOf(const StorePackage& package) {
    const auto& items = package.items();
    // An empty optional equals no id, so a package without items never matches in a search by
    // amulet.
    if (items.empty() || !items.front()) return std::nullopt;
    return items.front()->id();
}

}  // namespace

AmuletStoreController::AmuletStoreController() { sAmuletStore = this; }

AmuletStoreController::~AmuletStoreController() {
    if (sAmuletStore == this) sAmuletStore = nullptr;
    // Covers a store destroyed without dispose; after dispose the id is 0 and the router pointer
    // empty, so this does nothing.
    stopListening();
}

AmuletStoreController* AmuletStoreController::amuletStore() { return sAmuletStore; }

std::shared_ptr<AmuletStoreView> AmuletStoreController::storeView() const {
    return std::dynamic_pointer_cast<AmuletStoreView>(mView);
}

void AmuletStoreController::initClass(const std::any& obj) {
    // Set again on opening, since a store constructed after this one would have taken the pointer
    // over.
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
    // Each handler below holds the store weakly and checks disposed(), so an event or timer that
    // fires late neither keeps it alive nor acts on a closed window.
    const auto weak = weakAs<AmuletStoreController>();
    if (view->getSilverButton()) {
        getSilverListener_ = view->getSilverButton()->addEventListener(BaseButton::TRIGGERED, [weak] {
            if (auto self = weak.lock(); self && !self->disposed()) self->getSilver();
        });
    }

    if (auto* director = platform::display::Director::current()) {
        // The stage is remembered weakly so that dispose can take the listener off this very stage
        // without prolonging its life.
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
    // The flag and the listener are set before the request goes out, so even an immediate answer
    // finds them ready.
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
    // The router may be gone by now, in which case there is nothing to take the listener off.
    // Clearing both fields makes repeated calls harmless.
    if (auto router = router_.lock(); router && answerListener_) router->removeEventListener(answerListener_);
    answerListener_ = 0;
    router_.reset();
}

void AmuletStoreController::onCatalogue() {
    // Only the first answer builds the strip; a further one would otherwise add a second set of
    // slots.
    if (!awaiting_) return;
    awaiting_ = false;
    stopListening();
    const auto view = storeView();
    if (!view || !scroller_) return;
    view->removeSpinner();

    const auto weak = weakAs<AmuletStoreController>();
    strip_ = std::make_shared<BandRows>(
        [weak](int index) -> std::shared_ptr<platform::display::DisplayObject> {
            const auto self = weak.lock();
            return self && !self->disposed() ? self->makeColumn(index) : nullptr;
        },
        // A column may go while its own handler runs: it is freed after that returns.
        [](int, const std::shared_ptr<platform::display::DisplayObject>& column) { ItemAmuletBase::disposeLater(column); },
        true);
    strip_->crossSize(PACET_HEIGHT);
    strip_->margin(BAND_MARGIN);
    const auto& catalogue = MainServerVars::shop()->amulets();
    // The list is copied but the packages are shared: indexes stay fixed if the shop's list
    // changes later, while a changed count is seen by every holder of the package.
    packages_.assign(catalogue.begin(), catalogue.end());
    removed_.assign(packages_.size(), false);
    // Slot i starts at 160 * i, so the fourth package (index 3) starts at 480.
    for (std::size_t i = 0; i < packages_.size(); ++i) strip_->addSlot(PACET_WIDTH * static_cast<double>(i), PACET_WIDTH);
    scroller_->addContent(strip_);
    // The first columns are built at once instead of on the next frame, so the lookups are filled
    // before anything below runs.
    showBand();
    // The glide moves the strip: the columns follow it.
    frameListener_ = strip_->addEventListener(platform::display::DisplayObject::ENTER_FRAME, [weak] {
        if (auto self = weak.lock(); self && !self->disposed()) self->showBand();
    });
    // The catalogue answer, read, is freed once its handlers are done.
    giveBackFreedMemory();
    DebugTrace::write("amulet store: " + std::to_string(packages_.size()) + " columns shown");
    if (clickAmuletId_ > -1) scrollToAmulet(clickAmuletId_);
}

std::shared_ptr<ItemAmuletBase> AmuletStoreController::makeColumn(int index) {
    // A null result leaves the slot empty; this is also how a removed column stays away when its
    // slot comes near the window again.
    if (index < 0 || index >= static_cast<int>(packages_.size()) || removed_[std::size_t(index)]) return nullptr;
    const auto& package = packages_[std::size_t(index)];
    if (!package) return nullptr;
    auto column = std::make_shared<ItemAmuletBase>();
    column->initClass(package);
    return column;
}

void AmuletStoreController::showBand() {
    if (!strip_ || !scroller_ || !scroller_->view()) return;
    // The strip moves left as the store scrolls, so its negated x is the left edge of the visible
    // part: x = -480 shows from 480 on.
    const double at = -strip_->x();
    // Called on each frame, so a resting strip costs only this comparison. shownX_ starts at 1,
    // which differs from the 0 of an unmoved strip, and so the first call gets through.
    if (at == shownX_) return;
    shownX_ = at;
    strip_->showBand(at, at + scroller_->view()->windowWidth());
    collectColumns();
}

// Both lookups are refilled from the strip's built rows, so neither keeps a freed column alive. If
// two built columns share a package id, amuletsLib_ holds the later one and columns_ holds both.
void AmuletStoreController::collectColumns() {
    columns_.clear();
    amuletsLib_.clear();
    if (!strip_) return;
    for (const auto& [index, row] : strip_->built()) {
        auto column = std::dynamic_pointer_cast<ItemAmuletBase>(row);
        if (!column) continue;
        columns_.push_back(column);
        amuletsLib_[column->id()] = column;
    }
}

// Adds `by` to each matching package that is still in the store and has no built column. The id is
// compared with the package's own id or with its first item's id, as byPackageId says; a count of
// 2 with `by` at -1 becomes 1.
void AmuletStoreController::countUnbuilt(std::int32_t id, int by, bool byPackageId) {
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        const auto& package = packages_[i];
        // Built columns are left out because the callers update those through the column itself;
        // counting here too would change the number twice.
        if (!package || removed_[i] || (strip_ && strip_->row(static_cast<int>(i)))) continue;
        if (byPackageId ? package->id() == id : amuletOf(*package) == id) package->itemsNumber(package->itemsNumber() + by);
    }
}
// Null means only that no built column shows the amulet. It may still have a package further along
// the strip, which is why some callers then turn to countUnbuilt.
std::shared_ptr<ItemAmuletBase> AmuletStoreController::columnOf(std::int32_t amuletId) const {
    for (const auto& column : columns_)
        if (column && column->hasItem() && column->item_id() == amuletId) return column;
    return nullptr;
}

void AmuletStoreController::scrollToAmulet(std::int32_t amuletId) {
    if (disposed() || !scroller_) return;
    std::size_t index = 0;
    // Searches the packages, not the columns, so an amulet far outside the built band is found
    // too.
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        if (packages_[i] && amuletOf(*packages_[i]) == amuletId) {
            index = i;
            break;
        }
    }
    // The whole-number division puts three slots on a step: indexes 6, 7 and 8 all give step 2.
    scroller_->scrollToStep(static_cast<int>(index / 3));
    DebugTrace::write("amulet store: to amulet " + std::to_string(amuletId) + ", step " +
                      std::to_string(scroller_->model() ? scroller_->model()->step() : 0));
    clickAmuletId_ = 0;
}

void AmuletStoreController::responseBuy(const std::shared_ptr<StorePackage>& package) {
    if (disposed()) return;
    // A package passed in replaces the remembered one; without it, the one set earlier through
    // buyAmulet is used. With neither, no count changes.
    if (package) buyAmulet_ = package;
    if (buyAmulet_) {
        // A copy of the list: the rebuilt columns stay where they are.
        const auto columns = columns_;
        for (const auto& column : columns)
            if (column && column->id() == buyAmulet_->id()) column->UpdateByState();
        // Reaches the copies of this package in slots without a column; the loop above has dealt
        // with the built ones.
        countUnbuilt(buyAmulet_->id(), 1, true);
    }
    // Runs after the counts have changed, so the columns check their marks against the new state.
    updateActivation();
    if (auto* app = Zelvo::zelvo(); app && app->embdedSound()) app->embdedSound()->soundPlay(EmbdedSounds::SITCH_AMULET);
}

void AmuletStoreController::updateActivation() {
    if (disposed()) return;
    // Works on a copy, so the loop stays valid if a column's update leads to the library being
    // refilled.
    const auto lib = amuletsLib_;
    for (const auto& [id, column] : lib)
        if (column) column->updateActivation();
}

void AmuletStoreController::removeUsedAmulet(std::int32_t amuletId) {
    if (disposed()) return;
    // Exactly one path is taken: the column changes its own count, or the package is changed
    // directly when no column is built.
    if (auto column = columnOf(amuletId)) column->RemoveUsedAmulet();
    else countUnbuilt(amuletId, -1, false);
}

void AmuletStoreController::timeIsOver(std::int32_t amuletId) {
    if (disposed()) return;
    if (auto column = columnOf(amuletId)) column->UpdateByState();
    else countUnbuilt(amuletId, 1, false);
}

void AmuletStoreController::removeAmulet(std::int32_t amuletId) {
    if (disposed()) return;
    // Held by value: the strip, the map and the vector all let go of the column below, and its id
    // is still needed after the release.
    auto column = columnOf(amuletId);
    if (!column) return;
    for (std::size_t i = 0; i < packages_.size(); ++i) {
        if (!strip_ || strip_->row(static_cast<int>(i)) != column) continue;
        // Marked before the release, so makeColumn refuses the slot from then on. The other slots
        // keep their places and indexes.
        removed_[i] = true;
        // The column may be the one whose countdown called here: it is freed after that returns.
        strip_->release(static_cast<int>(i));
    }
    amuletsLib_.erase(column->id());
    std::erase(columns_, column);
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
        // Opening the silver shop may lead to this store being let go, so it is held until the
        // call returns.
        auto keep = shared_from_this();
        popups->createPopub(PopupWindowsController::SILVER_STORES);
    }
}

// Cuts off what could call back first: the answer, the resize, the timer and the button. Then the
// lookups, the scroller and the strip are let go. The guard keeps a second call from running any
// of it again.
void AmuletStoreController::dispose() {
    if (disposed()) return;
    stopListening();
    awaiting_ = false;
    if (auto stage = stage_.lock(); stage && resize_) stage->removeEventListener(resize_);
    resize_ = 0;
    stage_.reset();
    closePlacement_.cancel();
    // The button is reached through mView, so this has to come before the base disposal at the
    // end.
    if (const auto view = storeView(); view && view->getSilverButton() && getSilverListener_)
        view->getSilverButton()->removeEventListener(getSilverListener_);
    getSilverListener_ = 0;
    buyAmulet_.reset();
    if (sAmuletStore == this) sAmuletStore = nullptr;
    amuletsLib_.clear();
    columns_.clear();
    // Removed while the strip is still held, so no further frame asks for columns during the
    // teardown.
    if (strip_ && frameListener_) strip_->removeEventListener(frameListener_);
    frameListener_ = 0;
    if (scroller_) scroller_->dispose();
    scroller_.reset();
    if (strip_) {
        strip_->removeFromParent();
        strip_->dispose();
    }
    strip_.reset();
    packages_.clear();
    removed_.clear();
    ProtoPopupController::dispose();
}

}  // namespace zelvo
