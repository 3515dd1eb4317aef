/*
 * Turns a gift into a display record and builds a list row from it. parseData() has to run before
 * createComponents(), which reads the record and both amulets. A tap goes through collect(), which
 * locks the row and then reports the transaction id to the listeners. Derived rows can supply
 * another picture through createPicture().
 */
#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"

#include <algorithm>

#include "gameViews/PopupWindows/gift/components/CollectButton.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/display/Scale9Image.h"
#include "storage/amulet/IAmulet.h"
#include "storage/gifts/GiftVO.h"
#include "storage/gifts/IGiftAmulet.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "ui/components/amulet/Amulet.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"
#include "utils/string/StringUtils.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;

CollectGiftItemRender::CollectGiftItemRender() = default;

void CollectGiftItemRender::parseData(const IGift& gift) {
    viewDataObject_ = pj::Json::object();
    viewDataObject_["type"] = gift.type();
    // Both the type and the cast must match before a talisman is taken from the gift.
    if (gift.type() == GiftVO::TYPE_AMULET) {
        if (const auto* amuletGift = dynamic_cast<const IGiftAmulet*>(&gift)) giftAmulet_ = amuletGift->amulet();
    }
    const auto& sender = gift.from_user();
    // Each link from the sender to his amulet may be null; the row then has no badge.
    const auto resources = sender ? sender->resources() : nullptr;
    senderAmulet_ = resources ? resources->amulet() : nullptr;
    viewDataObject_["avatar"] = sender ? sender->avatar() : std::string();
    viewDataObject_["name"] = sender ? sender->name() : std::string();
    // The key is left out, not stored empty, for a sender without an id.
    if (sender && !sender->facebook_id().empty()) viewDataObject_["facebook_id"] = sender->facebook_id();
    viewDataObject_["transaction_id"] = gift.transaction_id();
}

int CollectGiftItemRender::transactionId() const { return pj::readInt(viewDataObject_, "transaction_id"); }

void CollectGiftItemRender::createComponents() {
    avatar_ = std::make_shared<UserAvatarView>();
    avatar_->setSize(UserAvatarView::BIG_AVATAR_SIZE);
    avatar_->facebook_id(pj::readText(viewDataObject_, "facebook_id"));
    avatar_->initClass(pj::readText(viewDataObject_, "avatar"), senderAmulet_);
    avatar_->x(AVATAR_X);
    avatar_->y(AVATAR_Y);
    addChild(avatar_);

    name_ = std::make_shared<GpuTextField>(NAME_WIDTH, 22, pj::readText(viewDataObject_, "name"), "Arial", 14, 0xFFCA6B, true);
    name_->hAlign(platform::canvas::TextAlign::Left);
    name_->autoScale(false);
    name_->touchable(false);
    StringUtils::cutTextField(name_.get(), NAME_WIDTH, "...");
    name_->x(NAME_X);
    name_->y(22);
    addChild(name_);

    lineField_ = std::make_shared<GpuTextField>(NAME_WIDTH, 20, line_, "Arial", 12, 0xFFFFFF, true);
    lineField_->hAlign(platform::canvas::TextAlign::Left);
    lineField_->autoScale(false);
    lineField_->touchable(false);
    lineField_->x(NAME_X);
    lineField_->y(46);
    addChild(lineField_);

    picture_ = createPicture();
    if (picture_) {
        // The picture stands centred on its spot; an `Amulet` is placed by its centre already,
        // any other picture is made to fit the spot, its proportions kept.
        if (std::dynamic_pointer_cast<Amulet>(picture_)) {
            // The centre of the spot: x = 410 + 50 = 460 and y = 45.
            picture_->x(PICTURE_X + PICTURE_BOX_WIDTH / 2);
            picture_->y(ROW_HEIGHT / 2);
        } else {
            const double w = picture_->width(), h = picture_->height();
            // Shrinks but does not enlarge. A 200 by 70 picture gets min(1, 0.5, 1) = 0.5, becomes
            // 100 by 35 and stands at x 410, y 27.5; one of 40 by 40 keeps its size at x 440, y
            // 25. A zero width or height gives scale 1, which avoids a division by zero.
            const double scale = w > 0 && h > 0 ? std::min({1.0, PICTURE_BOX_WIDTH / w, PICTURE_BOX_HEIGHT / h}) : 1.0;
            picture_->scaleX(scale);
            picture_->scaleY(scale);
            picture_->x(PICTURE_X + (PICTURE_BOX_WIDTH - w * scale) / 2);
            picture_->y((ROW_HEIGHT - h * scale) / 2);
        }
        addChild(picture_);
    }

    button_ = CollectButton::create(BUTTON_WIDTH, BUTTON_HEIGHT, buttonLabel_);
    button_->x(BUTTON_X);
    button_->y(BUTTON_Y);
    button_->buttonClick(whileAlive(*this, [this] { collect(); }));
    addChild(button_);

    // The separator is optional: without its picture the row is complete all the same.
    if (auto line = MainTextureUI::Scale9ImageByName(MainTextureUI::POPUP_LINE_SEPARATOR)) {
        line->width(ROW_WIDTH);
        line->y(LINE_Y);
        line->touchable(false);
        separator_ = line;
        addChild(separator_);
    }
}

// Null without a gifted talisman, which leaves the spot empty.
std::shared_ptr<platform::display::DisplayObject> CollectGiftItemRender::createPicture() {
    if (!giftAmulet_) return nullptr;
    auto amulet = std::make_shared<Amulet>();
    amulet->size(Amulet::SIZE_MIDDLE);
    amulet->touchable(false);
    amulet->init(giftAmulet_);
    return amulet;
}

void CollectGiftItemRender::collect() {
    // Stops a second collect, and also a tap after deactivate(), which leaves the click handler in
    // place.
    if (!collectable_) return;
    if (button_) button_->buttonClick(nullptr);
    deactivate();
    // Comes last, with the row already locked: a listener that calls collect() again returns at
    // once, and one that disposes the row leaves no later step to touch it.
    dispatchEventWith(COLLECT, false, transactionId());
}

void CollectGiftItemRender::deactivate() {
    // The flag is what blocks collecting, and it is set even when the button has not been built;
    // the button's state is just its look here.
    collectable_ = false;
    if (button_) button_->stateDisabled();
}

void CollectGiftItemRender::dispose() {
    if (disposed()) return;
    // button() hands out shared pointers, so the button may outlive the row; the handler is
    // dropped before the row lets go of it.
    if (button_) button_->buttonClick(nullptr);
    button_.reset();
    avatar_.reset();
    name_.reset();
    lineField_.reset();
    picture_.reset();
    separator_.reset();
    giftAmulet_.reset();
    senderAmulet_.reset();
    BaseItemRender::dispose();
}

}  // namespace zelvo
