#pragma once

#include <cstdint>
#include <optional>
#include "platform/display/Point.h"
#include <memory>

#include "platform/display/Sprite.h"
#include "utils/GameController.h"

namespace zelvo {

// The friends panel, in its least form until it lands: an empty view.
class StageFreandsController : public GameController {
public:
    StageFreandsController();

    virtual void initClass() {}
    const std::shared_ptr<platform::display::Sprite>& view() const { return view_; }

    // The stage point of a player's row in the lists, or none.
    virtual std::optional<platform::display::Point> calculateUserPopupPoint(std::int32_t /*user_id*/) { return std::nullopt; }

    // Takes the view out of the screen and frees it.
    void dispose() override;

private:
    std::shared_ptr<platform::display::Sprite> view_;
};

}  // namespace zelvo
