#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

class IAmulet;

// The player's picture with its border and the worn amulet's badge, in its least form until the
// kit's own lands: the border of its size, and the badge's amulet kept (none for a special one).
class UserAvatarView : public platform::display::Sprite {
public:
    static constexpr int SMALL_AVATAR_SIZE = 44;
    static constexpr int BIG_AVATAR_SIZE = 60;

    void setSize(int size) { size_ = size; }
    int size() const { return size_; }
    std::string facebook_id;
    bool clickableAmulet = false;
    std::function<void(const std::shared_ptr<IAmulet>&)> onAmuletTouchHandler;

    void initClass(const std::string& avatar = "", const std::shared_ptr<IAmulet>& amulet = nullptr);
    // Replaces the badge; none, or a special amulet, shows no badge.
    void createAmulet(const std::shared_ptr<IAmulet>& amulet);
    const std::shared_ptr<IAmulet>& badgeAmulet() const { return badge_; }
    const std::string& avatar() const { return avatar_; }

    void dispose() override;

private:
    int size_ = SMALL_AVATAR_SIZE;
    std::string avatar_;
    std::shared_ptr<IAmulet> badge_;
};

}  // namespace zelvo
