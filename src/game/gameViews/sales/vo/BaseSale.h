#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "platform/media/Bitmap.h"
#include "storage/vo/Vo.h"

namespace zelvo {

class StorePackage;

// The current sale: a store package at a special price with its own three pictures, read from
// the `data` of the sale answer. Each key is taken only when present and not null; otherwise the
// field keeps its default. The pictures are filled in once loaded (a picture that did not load
// stays empty). The sale's clock is the runtime's wall clock and starts at `activate()`.
class BaseSale : public Vo {
public:
    static constexpr const char* BUY_BUTTON_TITLE = "BUY";

    void parseServerResponse(const Json& record) override;

    std::int32_t id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& image_url() const { return image_url_; }
    const std::string& background_url() const { return background_url_; }
    const std::string& icon_url() const { return icon_url_; }
    // The sale's duration once activated ("limited"), in whole seconds; 0 for no time limit.
    std::int32_t limited() const { return limited_; }
    const std::shared_ptr<StorePackage>& store_package() const { return store_package_; }

    // Before activation the stored duration; after it the whole seconds left, 0 once run out
    // (and always 0 for a sale without a time limit).
    std::int32_t time_left() const;
    // Starts the clock now; a second call changes nothing.
    void activate();
    bool isActive() const { return isActive_; }
    double activationTime() const { return activationTime_; }

    // The loaded pictures (none until loaded, or when a load failed).
    const std::shared_ptr<const platform::media::Bitmap>& background() const { return background_; }
    void background(std::shared_ptr<const platform::media::Bitmap> bitmap) { background_ = std::move(bitmap); }
    const std::shared_ptr<const platform::media::Bitmap>& image() const { return image_; }
    void image(std::shared_ptr<const platform::media::Bitmap> bitmap) { image_ = std::move(bitmap); }
    // The icon as a display image made from its bitmap (one image: the sales layer shows it).
    const std::shared_ptr<platform::display::Image>& icon() const { return icon_; }
    void icon(std::shared_ptr<platform::display::Image> picture) { icon_ = std::move(picture); }

    bool content_loaded() const { return content_loaded_; }
    void content_loaded(bool value) { content_loaded_ = value; }
    const std::string& buy_button_title() const { return buy_button_title_; }

    // The seconds since 1970 the sale's clock reads now.
    static double now();

private:
    std::int32_t id_ = 0;
    std::string name_;
    std::string image_url_;
    std::string background_url_;
    std::string icon_url_;
    std::int32_t limited_ = 0;
    std::shared_ptr<StorePackage> store_package_;
    std::shared_ptr<const platform::media::Bitmap> background_;
    std::shared_ptr<const platform::media::Bitmap> image_;
    std::shared_ptr<platform::display::Image> icon_;
    bool content_loaded_ = true;
    std::string buy_button_title_ = BUY_BUTTON_TITLE;
    double activationTime_ = 0;
    bool isActive_ = false;
};

}  // namespace zelvo
