/*
 * Draws one frame per friend and loads an avatar into it where the entry has an address. The
 * frames share one texture that the row owns, and each loaded picture reports back to the row
 * through pictureArrived. The row keeps its own lists of frames and avatars, which dispose clears.
 */
#include "gameViews/PopupWindows/bonus/view/items/FriendsList.h"

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/Image.h"
#include "ui/components/images/AvatarImage.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {

namespace pj = platform::json;

void FriendsList::createFriends(const std::vector<pj::Json>& friends) {
    if (friends.empty()) return;
    // The square is drawn once and kept for every frame of this row.
    if (!frameTexture_) {
        platform::canvas::Shape square;
        square.graphics().beginFill(FRAME_COLOR, 1);
        square.graphics().drawRoundRect(0, 0, FRAME_SIZE, FRAME_SIZE, 5, 5);
        square.graphics().endFill();
        frameTexture_ = platform::canvas::toTexture(BitmapUtils::copyAsBitmapDataSprite(square));
    }
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    for (std::size_t i = 0; i < friends.size(); ++i) {
        // The third friend, i 2, stands at 185 + 34 * 2 = 253, and its avatar at 255.
        const double x = FIRST_X + STEP_X * static_cast<double>(i);
        auto frame = std::make_shared<platform::display::Image>(frameTexture_);
        frame->touchable(false);
        frame->x(x);
        frame->y(FRAME_Y);
        addChild(frame);
        frames_.push_back(frame);
        // An entry that is not an object counts as one without an address and keeps an empty
        // frame.
        const std::string url = friends[i].is_object() ? pj::readText(friends[i], "avatar") : std::string();
        if (url.empty()) continue;
        auto avatar = std::make_shared<AvatarImage>();
        avatar->touchable(false);
        // The picture stays in the cache when the row goes.
        avatar->autoDispose(false);
        avatar->scaledWidth(AVATAR_SIZE);
        avatar->scaledHeight(AVATAR_SIZE);
        avatar->x(x + AVATAR_INSET);
        avatar->y(FRAME_Y + AVATAR_INSET);
        // The listener is added before init starts the load, so a picture that arrives at once is
        // not missed.
        avatar->addEventListener(ExternalImage::LOADED, [weak] {
            if (auto self = std::static_pointer_cast<FriendsList>(weak.lock())) self->pictureArrived();
        });
        addChild(avatar);
        avatars_.push_back(avatar);
        avatar->init(url, true);
    }
}

// Listeners go first so that a late picture no longer calls the row. The shared texture is
// disposed after the base class, because the frames draw with it until then.
void FriendsList::dispose() {
    for (const auto& avatar : avatars_) avatar->removeEventListeners();
    avatars_.clear();
    frames_.clear();
    SimpleItem::dispose();
    if (frameTexture_) frameTexture_->dispose();
    frameTexture_.reset();
}

}  // namespace zelvo
