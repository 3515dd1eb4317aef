#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/DisplayNode.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Image.h"

namespace zelvo {

// The one GPU picture of a drawn widget: a native drawing rasterised (one pixel larger than its
// bounds, see BitmapUtils) into a texture of the widget's own, shown as an image at the
// widget's origin. Showing a new drawing frees the previous picture and its texture.
class DrawnPicture {
public:
    DrawnPicture() = default;
    DrawnPicture(const DrawnPicture&) = delete;
    DrawnPicture& operator=(const DrawnPicture&) = delete;
    // The widget is going: its children go with it, the texture is freed here.
    ~DrawnPicture() {
        if (image_ && image_->texture() && !shared_) image_->texture()->dispose();
    }

    void show(platform::display::DisplayObjectContainer& owner, const platform::canvas::DisplayNode& drawing);
    // Shows the picture of `key`, drawn by `draw` only when no other widget shows that key now:
    // widgets that look alike (the separators of many open popups) share one texture, freed
    // when the last of them lets it go.
    void showShared(platform::display::DisplayObjectContainer& owner, const std::string& key,
                    const std::function<std::shared_ptr<platform::canvas::DisplayNode>()>& draw);
    // Removes and frees the picture and its texture.
    void clear();
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

private:
    void showTexture(platform::display::DisplayObjectContainer& owner, std::shared_ptr<platform::display::Texture> texture);

    std::shared_ptr<platform::display::Image> image_;
    bool shared_ = false;
};

}  // namespace zelvo
