#pragma once

#include "platform/controls/TextInput.h"

namespace zelvo {

// The nickname field of the guest-name screen: black "Arial" 30 (the prompt too) on the field
// picture, a picture of its own for each of normal, disabled and focused, the text 10 px in from
// the left and 33 px from the right. Every edit dispatches "change".
class EmptyTextField : public platform::controls::TextInput {
public:
    static constexpr double PADDING_LEFT = 10;
    static constexpr double PADDING_RIGHT = 33;
    static constexpr double FONT_SIZE = 30;

    EmptyTextField();
};

}  // namespace zelvo
