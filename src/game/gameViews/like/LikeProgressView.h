#pragma once

#include <memory>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ILikeProgressModelDispatcher;
class LikeButton;
class ShareButton;

// The like-and-share strip, read as a sum: Like (with its label under it) + Share (with its
// label) = silver. Empty until `init`; then the controls are built once. Like reports "like",
// Share "share"; "update_like" of the model with the page liked turns Like off ("Liked") and
// Share on.
class LikeProgressView : public platform::display::Sprite {
public:
    static constexpr const char* LIKE_TEXT = "Like";
    static constexpr const char* LIKED_TEXT = "Liked";
    static constexpr const char* SHARE_TEXT = "Share";
    static constexpr std::uint32_t LIKE_COLOR = 0xE38D5C;
    static constexpr std::uint32_t LIKED_COLOR = 0x503FC8;
    static constexpr double GAP = 4;

    void init(const std::shared_ptr<ILikeProgressModelDispatcher>& dispatcher);
    bool built() const { return static_cast<bool>(likeButton_); }

    const std::shared_ptr<LikeButton>& likeButton() const { return likeButton_; }
    const std::shared_ptr<ShareButton>& shareButton() const { return shareButton_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& likeLabel() const { return likeLabel_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& shareLabel() const { return shareLabel_; }

    void dispose() override;

private:
    void createComponents();
    void updateLike();
    // A label centred under a button.
    void centreUnder(const std::shared_ptr<platform::canvas::GpuTextField>& label,
                     const std::shared_ptr<platform::display::DisplayObject>& button);

    std::weak_ptr<ILikeProgressModelDispatcher> dispatcher_;
    platform::core::ListenerId updateListener_ = 0;
    std::shared_ptr<LikeButton> likeButton_;
    std::shared_ptr<ShareButton> shareButton_;
    std::shared_ptr<platform::canvas::GpuTextField> likeLabel_;
    std::shared_ptr<platform::canvas::GpuTextField> shareLabel_;
    std::shared_ptr<platform::display::Image> plus_;
    std::shared_ptr<platform::display::Image> equals_;
    std::shared_ptr<platform::display::Image> silver_;
};

}  // namespace zelvo
