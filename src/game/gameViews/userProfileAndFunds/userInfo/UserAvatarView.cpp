/*
 * Builds an avatar from a picture, a border and an optional amulet badge, and keeps the badge in
 * step with the amulet's expiry. The size, the id and the amulet touch settings have to be set
 * before initClass, which lays out the parts and ends in createAmulet. createAmulet can be called
 * again at any time to swap the badge. At most one amulet is followed at once, through a weak
 * pointer and a listener id that stopFollowing clears together.
 */
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"

#include "platform/net/UrlEncoding.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/amulet/IAmulet.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/images/AvatarImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

const UserAvatarView::Size UserAvatarView::SMALL_AVATAR_SIZE{44, 44};
const UserAvatarView::Size UserAvatarView::BIG_AVATAR_SIZE{60, 60};

namespace {
// A function-local static is created on first use, so the base is ready even if another static
// object's constructor asks for it. The setter writes through the returned reference and affects
// addresses built afterwards.
std::string& profilePictureBase() {
    static std::string base = "http://127.0.0.1:8080/graph/";
    return base;
}
}  // namespace

const std::string& UserAvatarView::PROFILE_PICTURE_BASE() { return profilePictureBase(); }
void UserAvatarView::PROFILE_PICTURE_BASE(std::string base) { profilePictureBase() = std::move(base); }

// An id of 42 gives the base followed by "42/picture?width=80&height=80"; the base must therefore
// end in a slash.
std::string UserAvatarView::profilePictureUrl(const std::string& facebookId) {
    return PROFILE_PICTURE_BASE() + platform::net::percentEncode(facebookId) + "/picture?width=80&height=80";
}

// Covers a view destroyed without dispose: the expiry listener holds a bare this and must not
// outlive it.
UserAvatarView::~UserAvatarView() { stopFollowing(); }

void UserAvatarView::setSize(const Size& value) {
    // Compares addresses, not numbers, so a separate Size of 60 by 60 falls through to the return
    // and the earlier size stays.
    if (&value == &SMALL_AVATAR_SIZE) {
        _amuletSize = Amulet::SIZE_SMALL;
    } else if (&value == &BIG_AVATAR_SIZE) {
        _amuletSize = Amulet::SIZE_BIG;
    } else {
        return;
    }
    currentWidth = value.width;
    currentHeight = value.height;
}

void UserAvatarView::initClass(const std::string& _user_avatar, const std::shared_ptr<IAmulet>& amulet) {
    if (disposed()) return;
    _avatarPath = _user_avatar;
    _externalImage = std::make_shared<AvatarImage>();
    _externalImage->autoDispose(false);
    _externalImage->optimized(false);
    _externalImage->scaledWidth(currentWidth);
    _externalImage->scaledHeight(currentHeight);
    // The id wins over the avatar address, even when both are given; the built-in picture is used
    // only when both are empty.
    if (!_facebook_id.empty()) {
        _externalImage->init(profilePictureUrl(_facebook_id));
    } else if (!_user_avatar.empty()) {
        _externalImage->init(_user_avatar);
    } else {
        _externalImage->assetDefault();
        // The default picture is sized through its first child, which is looked up only if there
        // is one.
        if (_externalImage->numChildren() > 0) {
            auto picture = _externalImage->getChildAt(0);
            picture->width(currentWidth);
            picture->height(currentHeight);
        }
    }
    _externalImage->x(2);
    _externalImage->y(2);
    addChild(_externalImage);

    mBorder = MainTextureUI::createImgByName(_amuletSize == Amulet::SIZE_BIG ? MainTextureUI::AVATAR_BORDER
                                                                             : MainTextureUI::AVATAR_BORDER_SMALL);
    if (mBorder) {
        // The picture stands 2 px in from the border on every side.
        mBorder->width(currentWidth + 4);
        mBorder->height(currentHeight + 4);
        mBorder->touchable(false);
        addChild(mBorder);
    }
    createAmulet(amulet);
}

// The amulet may already be gone, in which case there is nothing to unregister; the id and the
// pointer are cleared either way.
void UserAvatarView::stopFollowing() {
    if (auto followed = _iAmulet.lock(); followed && expiredListener_) followed->removeEventListener(expiredListener_);
    expiredListener_ = 0;
    _iAmulet.reset();
}

void UserAvatarView::removeBadge() {
    if (!_amuletComponent) return;
    _amuletComponent->removeFromParent(true);
    _amuletComponent.reset();
}

void UserAvatarView::createAmulet(const std::shared_ptr<IAmulet>& amulet) {
    if (disposed()) return;
    // The old amulet is let go before _iAmulet is overwritten. Otherwise its listener could no
    // longer be removed, and its expiry would take down the new amulet's badge.
    stopFollowing();
    removeBadge();
    // Leaving here, after the clean-up, is how null or a special amulet results in no badge.
    if (!amulet || amulet->type() == AmuletVO::TYPE_SPECIAL) return;
    _iAmulet = amulet;
    expiredListener_ = amulet->addEventListener(AmuletVO::EVENT_EXPIRED, [this] {
        stopFollowing();
        removeBadge();
    });
    _amuletComponent = std::make_shared<Amulet>();
    // The badge is a step smaller than a big avatar: middle for big, small for the rest.
    _amuletComponent->size(_amuletSize == Amulet::SIZE_BIG ? Amulet::SIZE_MIDDLE : Amulet::SIZE_SMALL);
    // The badge's origin lies 5 px inside the picture's size, at (55, 55) for the big avatar and
    // (39, 39) for the small one.
    _amuletComponent->x(currentWidth - 5);
    _amuletComponent->y(currentHeight - 5);
    _amuletComponent->touchable(_clickableAmulet);
    _amuletComponent->touchCallback(_onAmuletTouchHandler);
    _amuletComponent->init(amulet);
    addChild(_amuletComponent);
}

void UserAvatarView::dispose() {
    // A second call returns at once. Following stops before the children are removed, so an expiry
    // can't reach a half-dismantled view.
    if (disposed()) return;
    stopFollowing();
    _onAmuletTouchHandler = nullptr;
    if (_externalImage) _externalImage->removeFromParent(true);
    if (mBorder) mBorder->removeFromParent(true);
    _externalImage.reset();
    mBorder.reset();
    removeBadge();
    Sprite::dispose();
}

}  // namespace zelvo
