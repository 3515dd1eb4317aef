#pragma once

#include <utility>

namespace zelvo {

// A state set with its five values given in the order the skin tables list them: up, over,
// down, disabled, choosen.
template <class Set, class Value>
Set buttonStates(Value up, Value over, Value down, Value disabled, Value choosen) {
    Set set;
    set.up = std::move(up);
    set.over = std::move(over);
    set.down = std::move(down);
    set.disabled = std::move(disabled);
    set.choosen = std::move(choosen);
    return set;
}

}  // namespace zelvo
