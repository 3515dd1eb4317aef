#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ExternalResourceImage;

// One chakra icon of the balancing ceremony, placed by its centre. It is invisible until it
// flashes: it shows at 40 by 40 and shrinks and fades into its centre over 30 display frames.
// `showAll` stands it lit for good, at 40 by 40 and fully opaque.
class BalancingChakra : public platform::display::Sprite {
public:
    static constexpr double SIZE = 40;
    static constexpr int steps = 30;

    // The chakra's picture (a full address; it stays in the picture cache after the window).
    void initChakra(const std::string& path, std::int32_t id);
    void playChackra();
    void showAll();

    std::int32_t id() const { return id_; }
    // The side of the icon as it is drawn now (0 before the first flash).
    double side() const { return side_; }
    int counter() const { return counter_; }
    bool flashing() const { return frameListener_ != 0; }
    const std::shared_ptr<ExternalResourceImage>& picture() const { return picture_; }

    void dispose() override;

private:
    void frame();
    void apply(double k);
    void stop();

    std::int32_t id_ = 0;
    std::shared_ptr<ExternalResourceImage> picture_;
    double side_ = 0;
    int counter_ = 0;
    platform::core::ListenerId frameListener_ = 0;
};

}  // namespace zelvo
