#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/assets/DynamicAssets.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"
#include "ui/components/draw/DrawnPicture.h"

namespace zelvo {

// A remote picture: one URL for its life, fetched through the texture cache (DynamicAssets),
// optionally sized and flattened, announced by "loaded" once it is on screen.
//
// `scaledWidth` and `scaledHeight` above 0 are the size the image gets in that direction when it
// is built; set after a picture was shown they change nothing. With `autoDispose` (the default)
// disposing the picture gives its texture back to the cache, which frees it once no other
// picture holds it; a picture still waiting cancels its request, so nothing reaches it later.
//
// Options that no screen of the game sets, read when the picture is shown: a mask object (any
// display object, in the picture's coordinates) shows the picture only where the mask has
// pixels; `naviveMask` rounds the picture's corners with a rectangle drawn natively at its size
// (`nmBorderRound` is the corner ellipse's width) and draws a border of `nmBorder` px in
// `nmBorderColor` along it, above the picture; with both, the mask object takes the rounded
// rectangle's place and the border stays. A masked picture is drawn through a
// PixelMaskDisplayObject. `onResourceLoaded` is called after "loaded".
class ExternalImage : public platform::display::Sprite {
public:
    static constexpr const char* LOADED = "loaded";

    ExternalImage() = default;

    // Asks for the URL's texture; ignored once started or with an empty URL. `isFullUrl` is read
    // by subclasses.
    virtual void init(const std::string& url, bool isFullUrl = false);

    double scaledWidth() const { return scaledWidth_; }
    void scaledWidth(double value) { scaledWidth_ = value; }
    double scaledHeight() const { return scaledHeight_; }
    void scaledHeight(double value) { scaledHeight_ = value; }
    bool autoDispose() const { return autoDispose_; }
    void autoDispose(bool value) { autoDispose_ = value; }
    bool optimized() const { return optimized_; }
    void optimized(bool value) { optimized_ = value; }

    bool naviveMask() const { return naviveMask_; }
    void naviveMask(bool on) { naviveMask_ = on; }
    double nmBorder() const { return nmBorder_; }
    void nmBorder(double px) { nmBorder_ = px; }
    std::uint32_t nmBorderColor() const { return nmBorderColor_; }
    void nmBorderColor(std::uint32_t rgb) { nmBorderColor_ = rgb & 0xFFFFFF; }
    double nmBorderRound() const { return nmBorderRound_; }
    void nmBorderRound(double px) { nmBorderRound_ = px; }
    void setMask(std::shared_ptr<platform::display::DisplayObject> mask) { maskObject = std::move(mask); }
    const std::shared_ptr<platform::display::DisplayObject>& getmMask() const { return maskObject; }
    void onResourceLoaded(std::function<void()> f) { onResourceLoaded_ = std::move(f); }
    // Kept for the callers; it changes nothing.
    bool isAnimation() const { return isAnimation_; }
    void isAnimation(bool on) { isAnimation_ = on; }
    // Empties the picture: what it shows goes (disposed), its texture is given back as on
    // disposal, a load still waiting is cancelled, and the picture is as new, so that `init`
    // starts it again.
    virtual void clear();

    const std::string& externalUrl() const { return externalUrl_; }
    bool isInit() const { return isInit_; }
    // The image on screen (the latest one), or nullptr until a texture arrived.
    const std::shared_ptr<platform::display::Image>& image() const { return image_; }

    void dispose() override;

protected:
    // The URL's file name without ".png" and ".jpg".
    std::string resourceName() const;
    // Marks the picture started with the URL.
    void start(const std::string& url);
    // Shows a texture: a new image on top of what was shown, sized, flattened when optimized;
    // then "loaded".
    void onTexture(const std::shared_ptr<platform::display::Texture>& texture);
    // Whether the picture is flattened once shown.
    virtual bool flattens() const { return optimized_; }
    // The display object that masks the picture, or nullptr.
    virtual std::shared_ptr<platform::display::DisplayObject> pictureMask() const { return maskObject; }
    std::shared_ptr<platform::display::DisplayObject> maskObject;
    // A callback into this picture that does nothing once it is gone or disposed.
    template <class F>
    auto whileAlive(F fn) {
        std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
        return [weak, fn](auto&&... args) {
            auto self = weak.lock();
            if (self && !static_cast<ExternalImage*>(self.get())->disposed()) fn(args...);
        };
    }

private:
    // Gives back what the picture holds: its request, its image, its drawings and its texture.
    void release();
    // The image as it goes on screen: itself, or inside a pixel mask.
    std::shared_ptr<platform::display::DisplayObject> masked(const std::shared_ptr<platform::display::Image>& image);

    std::shared_ptr<platform::display::Image> image_;
    std::shared_ptr<platform::display::Texture> texture_;
    double scaledWidth_ = 0;
    double scaledHeight_ = 0;
    std::string externalUrl_;
    bool autoDispose_ = true;
    bool isInit_ = false;
    bool optimized_ = false;
    DynamicAssets::RequestId request_ = 0;
    // The texture came from the cache and holds one of its references.
    bool holdsCached_ = false;
    bool naviveMask_ = false;
    double nmBorder_ = 2;
    std::uint32_t nmBorderColor_ = 0x000000;
    double nmBorderRound_ = 5;
    bool isAnimation_ = false;
    std::function<void()> onResourceLoaded_;
    // The rounded rectangle (in a holder, which is the mask) and the border of `naviveMask`.
    std::shared_ptr<platform::display::Sprite> roundedMask_;
    DrawnPicture roundedShape_;
    DrawnPicture border_;
};

}  // namespace zelvo
