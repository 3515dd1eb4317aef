#pragma once

#include <cstdint>
#include <optional>

namespace zelvo {

// The data of a change event of a number-valued property: the value before and after. The Zelvo
// balance also carries `total`, equal to `new_`.
struct ValueChange {
    std::int32_t old = 0;
    std::int32_t new_ = 0;
    std::optional<std::int32_t> total;

    bool operator==(const ValueChange&) const = default;
};

}  // namespace zelvo
