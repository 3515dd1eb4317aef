#pragma once

#include <memory>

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
        if (image_ && image_->texture()) image_->texture()->dispose();
    }

    void show(platform::display::DisplayObjectContainer& owner, const platform::canvas::DisplayNode& drawing);
    // Removes and frees the picture and its texture.
    void clear();
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

private:
    std::shared_ptr<platform::display::Image> image_;
};

}  // namespace zelvo
