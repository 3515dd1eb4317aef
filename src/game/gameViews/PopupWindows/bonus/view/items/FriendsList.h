#pragma once

#include <memory>
#include <vector>

#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"
#include "platform/display/Texture.h"
#include "platform/json/Json.h"

namespace zelvo {

class AvatarImage;

// The friends row of the daily window: a row that also shows, after `createFriends`, one framed
// avatar per friend (a 30 by 30 rounded square with the 26 by 26 avatar inset by 2), the first at
// x 185 and each next 34 pixels to the right, without a limit.
class FriendsList : public SimpleItem {
public:
    static constexpr double FIRST_X = 185;
    static constexpr double STEP_X = 34;
    static constexpr double FRAME_Y = 15;
    static constexpr double FRAME_SIZE = 30;
    static constexpr double AVATAR_SIZE = 26;
    static constexpr double AVATAR_INSET = 2;
    static constexpr std::uint32_t FRAME_COLOR = 0xCAAAD1;

    // One frame per entry; each entry's "avatar" is the address of its picture (none: an empty
    // frame). Anything but a non-empty list draws nothing.
    void createFriends(const std::vector<platform::json::Json>& friends);

    const std::vector<std::shared_ptr<platform::display::DisplayObject>>& frames() const { return frames_; }
    const std::vector<std::shared_ptr<AvatarImage>>& avatars() const { return avatars_; }

    void dispose() override;

private:
    std::shared_ptr<platform::display::Texture> frameTexture_;
    std::vector<std::shared_ptr<platform::display::DisplayObject>> frames_;
    std::vector<std::shared_ptr<AvatarImage>> avatars_;
};

}  // namespace zelvo
