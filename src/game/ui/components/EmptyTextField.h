#pragma once

#include "platform/controls/TextInput.h"

namespace zelvo {

// The game's one-line text entry: black "Arial" 30 on a nine-slice field picture, the text 10 px
// in from the left and 33 px from the right. Every edit dispatches "change".
class EmptyTextField : public platform::controls::TextInput {
public:
    static constexpr double PADDING_LEFT = 10;
    static constexpr double PADDING_RIGHT = 33;
    static constexpr double FONT_SIZE = 30;

    EmptyTextField();
};

}  // namespace zelvo
