#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Image.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "utils/LoaderForTest.h"

namespace zelvo {

// One picture from a start-up atlas or fetched by path (LoaderForTest), plain or nine-slice, at
// the width and height the caller sets. Each new texture replaces the picture shown before.
// A plain picture takes the width and height when they are above 0; a nine-slice one takes
// them whenever they are set. A path's load still running when the picture is disposed (or
// given another path) answers nothing.
class SimpleImage : public platform::display::Sprite {
public:
    SimpleImage() = default;

    // The atlas frame, at once; nothing when the atlas or the frame does not exist.
    void createFromTexture(const std::string& atlasName, const std::string& textureName);
    // The path under the image server's base address (or, with server "", a full URL); a cached
    // path is shown inside the call.
    virtual void createImg(const std::string& path, const std::string& server = "empty");

    // Makes the picture a nine-slice one; a plain picture shown is rebuilt.
    void scaleRectangle(const platform::display::Rectangle& rect);
    std::optional<double> currentWidth() const { return mWidth; }
    void currentWidth(double w);
    std::optional<double> currentHeight() const { return mHeight; }
    void currentHeight(double h);
    // Applies the current size again.
    void newImagePosition();
    // Removes and disposes the picture shown.
    void clearImage();

    const std::string& pathForLoad() const { return path_for_load; }
    // The picture shown (an Image or a Scale9Image), or nullptr.
    std::shared_ptr<platform::display::DisplayObject> shown() const;

    void dispose() override;

protected:
    // By value: the texture may be the one of the picture this replaces.
    void showTexture(std::shared_ptr<platform::display::Texture> texture);

    std::shared_ptr<platform::display::Image> mImage;
    std::shared_ptr<platform::display::Scale9Image> _scale9Image;
    std::optional<double> mWidth;
    std::optional<double> mHeight;
    bool mScale9 = false;
    platform::display::Rectangle mScaleRect;
    std::string path_for_load;

private:
    std::shared_ptr<LoaderForTest> loader_;
};

}  // namespace zelvo
