#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"
#include "platform/media/Bitmap.h"

namespace zelvo {

using Json = platform::json::Json;

// One share post: title, description, link and picture address, kept by the share-post registry.
// Readers may change the texts; the change stays in the registry.
class SharingObject : public platform::core::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";

    SharingObject() = default;

    // Fills the post from a server record: each of "title", "description", "url" and "image"
    // held with a value that is not null; other keys are ignored. Null changes nothing. A
    // non-empty `image` (an http or https address: never a file of the device) is asked of the
    // picture loader; when its bitmap arrives it becomes
    // `imageBitmap` and "complete" is dispatched with the post as data. A failed load leaves the
    // post without a picture and dispatches nothing.
    void create(const Json& values);

    const std::string& title() const { return title_; }
    void title(std::string value) { title_ = std::move(value); }
    const std::string& description() const { return description_; }
    void description(std::string value) { description_ = std::move(value); }
    const std::string& url() const { return url_; }
    void url(std::string value) { url_ = std::move(value); }
    const std::string& image() const { return image_; }
    void image(std::string value) { image_ = std::move(value); }

    // The loaded picture; none until it has arrived.
    const std::shared_ptr<const platform::media::Bitmap>& imageBitmap() const { return imageBitmap_; }
    bool isLoaded() const { return imageBitmap_ != nullptr; }

private:
    void loadImage();

    std::string title_;
    std::string description_;
    std::string url_;
    std::string image_;
    std::shared_ptr<const platform::media::Bitmap> imageBitmap_;
};

}  // namespace zelvo
