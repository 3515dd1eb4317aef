#pragma once

#include <memory>
#include <optional>

#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The chain row at the top of the friends panel, in its least form until the co-play chain's
// views land: an empty container at the panel's origin. The partner's chain points start their
// flight from it.
class ChainController : public platform::display::Sprite {
public:
    // Becomes the row that `chain()` answers.
    void initClass();
    // The row of the friends panel; none while no panel has made one.
    static std::shared_ptr<ChainController> chain();
    // The stage point where a popup about the chain's partner opens; this row offers none.
    virtual std::optional<platform::display::Point> calculatePopupPoint() const { return std::nullopt; }
};

}  // namespace zelvo
