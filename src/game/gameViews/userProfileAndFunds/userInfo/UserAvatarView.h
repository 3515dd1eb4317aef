#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class Amulet;
class AvatarImage;
class IAmulet;

// The player's picture, small (44 px) or big (60 px), with its border and, in the lower right
// corner, a badge of the player's worn amulet that goes when the amulet expires. The picture is
// the social-network profile picture for a player with a social-network id, else the avatar URL,
// else the built-in default avatar.
class UserAvatarView : public platform::display::Sprite {
public:
    struct Size {
        int width;
        int height;
    };
    // Recognised by identity: `setSize` with an equal copy changes nothing.
    static const Size SMALL_AVATAR_SIZE;
    static const Size BIG_AVATAR_SIZE;

    // The profile-picture service: base + id + "/picture?width=80&height=80".
    static const std::string& PROFILE_PICTURE_BASE();
    static void PROFILE_PICTURE_BASE(std::string base);
    // The address of a social-network id's picture; the id is percent-encoded as one path segment.
    static std::string profilePictureUrl(const std::string& facebookId);

    UserAvatarView() = default;
    ~UserAvatarView() override;

    // SMALL_AVATAR_SIZE or BIG_AVATAR_SIZE themselves; anything else changes nothing. Before
    // `initClass`.
    void setSize(const Size& value);
    const std::string& facebook_id() const { return _facebook_id; }
    void facebook_id(std::string id) { _facebook_id = std::move(id); }
    // Both read when a badge is made.
    // Kept for the callers; it changes nothing.
    bool optimize() const { return _optimize; }
    void optimize(bool value) { _optimize = value; }
    bool clickableAmulet() const { return _clickableAmulet; }
    void clickableAmulet(bool value) { _clickableAmulet = value; }
    using AmuletTouchHandler = std::function<void(const std::shared_ptr<IAmulet>&)>;
    const AmuletTouchHandler& onAmuletTouchHandler() const { return _onAmuletTouchHandler; }
    void onAmuletTouchHandler(AmuletTouchHandler f) { _onAmuletTouchHandler = std::move(f); }

    // Builds the picture, the border and the badge, in that order.
    void initClass(const std::string& _user_avatar = "", const std::shared_ptr<IAmulet>& amulet = nullptr);
    // Replaces the badge: none for null or a special amulet.
    void createAmulet(const std::shared_ptr<IAmulet>& amulet);

    int currentWidth = 44;
    int currentHeight = 44;
    const std::string& mAmuletSize() const { return _amuletSize; }
    const std::string& mAvatarPath() const { return _avatarPath; }
    const std::shared_ptr<AvatarImage>& externalImage() const { return _externalImage; }
    const std::shared_ptr<platform::display::Image>& border() const { return mBorder; }
    const std::shared_ptr<Amulet>& amuletComponent() const { return _amuletComponent; }
    // The amulet whose expiry the view follows, or none.
    std::shared_ptr<IAmulet> followedAmulet() const { return _iAmulet.lock(); }

    void dispose() override;

private:
    void stopFollowing();
    void removeBadge();

    std::string _amuletSize = "small";
    std::string _facebook_id;
    std::string _avatarPath;
    bool _clickableAmulet = false;
    bool _optimize = false;
    AmuletTouchHandler _onAmuletTouchHandler;
    std::shared_ptr<AvatarImage> _externalImage;
    std::shared_ptr<platform::display::Image> mBorder;
    std::shared_ptr<Amulet> _amuletComponent;
    std::weak_ptr<IAmulet> _iAmulet;
    platform::core::ListenerId expiredListener_ = 0;
};

}  // namespace zelvo
