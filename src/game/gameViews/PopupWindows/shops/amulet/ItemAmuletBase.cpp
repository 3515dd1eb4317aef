/*
 * Builds one amulet cell of the store: fixed parts made once from the package (picture, name,
 * description, line) and one exchangeable state widget in stateBox_. createState picks that widget
 * from the first item's type, the owned count, the lock and the player's running special amulets.
 * A change of the count goes into the shared package first and then rebuilds the state, so the
 * cell always follows the package and keeps no count of its own.
 */
#include "gameViews/PopupWindows/shops/amulet/ItemAmuletBase.h"

#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateBuy.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateGoodZelvo.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateLocked.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletStateOwned.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimer.h"
#include "gameViews/PopupWindows/shops/amulet/states/AmuletWithTimerBuy.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "storage/GameStorage.h"
#include "storage/amulet/IAmulet.h"
#include "storage/amulet/ISpecialAmuletList.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/StoreItem.h"
#include "utils/globals/StorePackage.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace {

// Matched against the item's type() in createState, so the numbers must stay equal to those the
// items carry; any other value gives a cell without a state.
enum AmuletType { REGULAR = 1, SPECIAL = 2, GOOD_ZELVO = 3 };

// Whether the player's special-amulet list holds this amulet with time left.
bool specialRunning(std::int32_t amuletId) {
    // A missing player, resources or list simply counts as not running. An entry with the right id
    // but an expire time of 0 does not count either.
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    const auto resources = player ? player->resources() : nullptr;
    const auto special = resources ? resources->special_amulets() : nullptr;
    if (!special) return false;
    for (const auto& amulet : special->list())
        if (amulet && amulet->id() == amuletId && amulet->getExpireTime() > 0) return true;
    return false;
}

}  // namespace

// Takes the object off the display at once but disposes it in a posted call, whose captured
// pointer keeps it alive until then. Code running inside one of the object's own handlers can
// therefore replace it and still return into a live object. Without a runtime it is disposed right
// here.
void ItemAmuletBase::disposeLater(const std::shared_ptr<platform::display::DisplayObject>& object) {
    if (!object) return;
    object->removeFromParent();
    if (auto* runtime = platform::core::Runtime::current()) {
        runtime->post([object] { object->dispose(); });
        return;
    }
    object->dispose();
}

void ItemAmuletBase::initClass(const std::shared_ptr<StorePackage>& package) {
    package_ = package;
    if (!package_) return;
    id_ = package_->id();
    const auto& items = package_->items();
    // An empty list and a null first item are treated alike: itemId_ becomes -1, the fixed parts
    // are still built, and createState leaves the state box empty.
    hasItem_ = !items.empty() && items.front();
    itemId_ = hasItem_ ? items.front()->id() : -1;
    if (!hasItem_) DebugTrace::write("amulet store: package " + std::to_string(id_) + " has no items; no state");

    // Added before the picture and texts, so whatever a state puts into it is drawn beneath them.
    highlight_ = std::make_shared<platform::display::Sprite>();
    highlight_->touchable(false);
    addChild(highlight_);

    const std::string animation = hasItem_ ? items.front()->big_animations().value_or("") : "";
    // Made not clickable, so a tap on the picture inside the store does not open the store again.
    picture_ = std::make_shared<StoreAmuletImg>(package_->image().value_or(""), id_, false, animation);
    picture_->x(40);
    picture_->y(50);
    addChild(picture_);

    if (package_->name() && !package_->name()->empty()) {
        name_ = std::make_shared<platform::canvas::GpuTextField>(155, 30, "", platform::canvas::Fonts::TITLE);
        InterfaceVars::setTextFieldStyle(*name_, InterfaceVars::STORE_NAME);
        name_->leading(-20);
        name_->touchable(false);
        name_->y(145);
        // One line: the name's lines would stand over one another.
        StringUtils::fitText(name_.get(), *package_->name(), -1, "...", 1);
        addChild(name_);
    }

    description_ = std::make_shared<platform::canvas::GpuTextField>(155, 50, "");
    InterfaceVars::setTextFieldStyle(*description_, InterfaceVars::STORE_DESCRIPTION);
    description_->touchable(false);
    description_->y(164);
    StringUtils::fitText(description_.get(), package_->description().value_or(""));
    addChild(description_);

    line_ = MainTextureUI::createImgByName(MainTextureUI::AMULET_PAGE_LINE);
    if (line_) {
        line_->x(158);
        line_->touchable(false);
        addChild(line_);
    }

    stateBox_ = std::make_shared<platform::display::Sprite>();
    addChild(stateBox_);
    createState();
}

void ItemAmuletBase::removeState() {
    owned_.reset();
    if (state_) disposeLater(state_);
    state_.reset();
    // Only the contents go; the sprite itself stays, because the next owned state is handed the
    // same one.
    if (highlight_) highlight_->removeChildren(0, -1, true);
}

void ItemAmuletBase::createState() {
    removeState();
    if (!package_ || !hasItem_ || !stateBox_) return;
    const auto item = package_->items().front();
    const bool locked = package_->descriptionUnavailable() != nullptr;
    // Sets both pointers to the same widget: state_ is what is shown and replaced, owned_ is the
    // view of it that updateActivation needs. States made by makeWith leave owned_ empty.
    auto makeOwned = [this](auto state) {
        state->initClass(package_, highlight_);
        owned_ = state;
        state_ = state;
    };
    auto makeWith = [this](auto state) {
        state->initClass(package_);
        state_ = state;
    };
    // The order of the tests matters. A regular amulet with a count of 1 shows as owned even if
    // its package is locked; with 0 it shows the lock, or else the purchase. For a special one the
    // lock comes before a running timer. The third type looks at neither count nor lock.
    switch (item->type()) {
        case REGULAR:
            if (package_->itemsNumber() != 0) makeOwned(std::make_shared<AmuletStateOwned>());
            else if (locked) makeWith(std::make_shared<AmuletStateLocked>());
            else makeWith(std::make_shared<AmuletStateBuy>());
            break;
        case SPECIAL:
            if (locked) makeWith(std::make_shared<AmuletStateLocked>());
            else if (specialRunning(item->id())) makeWith(std::make_shared<AmuletWithTimer>());
            else makeWith(std::make_shared<AmuletWithTimerBuy>());
            break;
        case GOOD_ZELVO: makeOwned(std::make_shared<AmuletStateGoodZelvo>()); break;
        default: break;
    }
    if (state_) stateBox_->addChild(state_);
    addChild(stateBox_);
}

void ItemAmuletBase::UpdateByState() {
    if (!package_ || disposed()) return;
    package_->itemsNumber(package_->itemsNumber() + 1);
    createState();
}

// Lowers the count in the package, which other holders of the same package see too. Going from 1
// to 0 turns a regular amulet from owned back to locked or for sale.
void ItemAmuletBase::RemoveUsedAmulet() {
    if (!package_ || disposed()) return;
    package_->itemsNumber(package_->itemsNumber() - 1);
    createState();
}

void ItemAmuletBase::updateActivation() {
    // Does nothing for a cell whose current state is not an owned one.
    if (owned_ && !disposed()) owned_->checkActivate();
}

void ItemAmuletBase::dispose() {
    if (disposed()) return;
    owned_.reset();
    // Disposed directly, not through disposeLater as in a state change, and while highlight_ is
    // still held.
    if (state_) state_->dispose();
    state_.reset();
    package_.reset();
    highlight_.reset();
    picture_.reset();
    name_.reset();
    description_.reset();
    line_.reset();
    stateBox_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
