#pragma once

#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

using Json = platform::json::Json;

// One share post: title, description, link and picture address, kept by the share-post registry.
// Readers may change the texts; the change stays in the registry.
class SharingObject : public platform::core::EventDispatcher {
public:
    SharingObject() = default;

    // Fills the post from a server record: each of "title", "description", "url" and "image"
    // held with a value that is not null; other keys are ignored. Null changes nothing.
    void create(const Json& values);

    const std::string& title() const { return title_; }
    void title(std::string value) { title_ = std::move(value); }
    const std::string& description() const { return description_; }
    void description(std::string value) { description_ = std::move(value); }
    const std::string& url() const { return url_; }
    void url(std::string value) { url_ = std::move(value); }
    const std::string& image() const { return image_; }
    void image(std::string value) { image_ = std::move(value); }

    // The post's picture is fetched by the picture loader of the asset layer, which is not part of
    // this build yet: until it is, no picture arrives and the post is shared without one.
    bool isLoaded() const { return false; }

private:
    std::string title_;
    std::string description_;
    std::string url_;
    std::string image_;
};

}  // namespace zelvo
