#pragma once

#include "platform/canvas/GpuTextField.h"
#include "utils/globals/InterfaceVars.h"

namespace zelvo {

// The look of the player's own rows: the points, the number (when the row has one) and the name
// in the own-row style, the name bold.
inline void ownRowStyle(platform::canvas::GpuTextField* points, platform::canvas::GpuTextField* number,
                        platform::canvas::GpuTextField* name) {
    for (auto* field : {points, number, name})
        if (field) InterfaceVars::setTextFieldStyle(*field, InterfaceVars::SCORE_OUT_LINE);
    if (name) name->bold(true);
}

}  // namespace zelvo
