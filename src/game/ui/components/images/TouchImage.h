#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/TouchEvent.h"
#include "ui/components/images/ExternalImage.h"
#include "ui/components/images/SimpleImage.h"

namespace zelvo {

// A remote picture that reports taps, hover and hover end to callbacks and grows by 1 px on every
// side while hovered (the amulet picture). Its width, height, x and y setters record the rest
// size and place in whole pixels; the hover start and end move those by 2 and 1 and back.
class TouchImage : public SimpleImage {
public:
    using TouchCallback = std::function<void(platform::display::TouchEvent& event)>;
    using RollCallback = std::function<void(TouchImage& picture)>;

    TouchImage();

    // The picture at server + source_url, through an ExternalImage child that leaves the shared
    // texture in the cache when it goes.
    void createImg(const std::string& source_url, const std::string& server = "") override;

    void touchCallback(TouchCallback f) { touchCallback_ = std::move(f); }
    void onRollOverCallback(RollCallback f) { onRollOverCallback_ = std::move(f); }
    void onRollOutCallback(RollCallback f) { onRollOutCallback_ = std::move(f); }
    bool useAnimation() const { return useAnimation_; }
    void useAnimation(bool on) { useAnimation_ = on; }
    // Kept for the callers; they change nothing.
    bool autoDispose() const { return autoDispose_; }
    void autoDispose(bool on) { autoDispose_ = on; }
    const std::shared_ptr<platform::display::DisplayObject>& mask() const { return mask_; }
    void mask(std::shared_ptr<platform::display::DisplayObject> m) { mask_ = std::move(m); }

    using SimpleImage::height;
    using SimpleImage::width;
    void width(double v) override;
    void height(double v) override;
    // x and y hide the display object's, which are not virtual: a caller must set them on a
    // TouchImage for the rest place to be recorded.
    double x() const { return SimpleImage::x(); }
    void x(double v);
    double y() const { return SimpleImage::y(); }
    void y(double v);

    const std::shared_ptr<ExternalImage>& externalImage() const { return externalImage_; }
    bool rolledOver() const { return onRollovered_; }

    void dispose() override;

private:
    void onTouch(platform::display::TouchEvent& event);
    void fillRestValues();

    TouchCallback touchCallback_;
    RollCallback onRollOverCallback_;
    RollCallback onRollOutCallback_;
    bool useAnimation_ = true;
    bool autoDispose_ = false;
    std::shared_ptr<platform::display::DisplayObject> mask_;
    int animationWidth_ = 0, animationHeight_ = 0, animationX_ = 0, animationY_ = 0;
    bool onRollovered_ = false;
    std::string sourceUrl_;
    std::shared_ptr<ExternalImage> externalImage_;
    platform::core::ListenerId touchListener_ = 0;
};

}  // namespace zelvo
