#pragma once

#include <cstdint>
#include <optional>
#include "platform/display/Point.h"
#include <memory>

#include "gameViews/ViewController.h"

namespace zelvo {

// The friends panel, in its least form until it lands: an empty view.
class StageFreandsController : public ViewController {
public:
    virtual void initClass() {}

    // The stage point of a player's row in the lists, or none.
    virtual std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t /*user_id*/) { return std::nullopt; }
};

}  // namespace zelvo
