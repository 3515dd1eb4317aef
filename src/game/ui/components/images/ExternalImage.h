#pragma once

#include <memory>
#include <string>

#include "core/assets/DynamicAssets.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Texture.h"

namespace zelvo {

// A remote picture: one URL for its life, fetched through the texture cache (DynamicAssets),
// optionally sized and flattened, announced by "loaded" once it is on screen.
//
// `scaledWidth` and `scaledHeight` above 0 are the size the image gets in that direction when it
// is built; set after a picture was shown they change nothing. With `autoDispose` (the default)
// disposing the picture gives its texture back to the cache, which frees it once no other
// picture holds it; a picture still waiting cancels its request, so nothing reaches it later.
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
};

}  // namespace zelvo
