#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The flying scatter point: the scatter symbol's movie of the drum icons, centred on the view's
// origin, repeating at the drum icons' frame rate for the whole flight.
class ZelvoFlyEffectView : public platform::display::Sprite {
public:
    // Where the 120-pixel picture stands so that it is centred on the origin.
    static constexpr double PICTURE_OFFSET = -60;

    // Makes the picture of the type ("red", else blue) and then calls `created`.
    void initClass(const std::string& type, std::function<void()> created);
    const std::string& type() const { return type_; }
    const std::shared_ptr<platform::display::MovieClip>& movie() const { return movie_; }

    void dispose() override;

private:
    std::string type_;
    std::shared_ptr<platform::display::MovieClip> movie_;
};

}  // namespace zelvo
