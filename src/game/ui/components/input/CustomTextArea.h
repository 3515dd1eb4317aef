#pragma once

#include "platform/controls/TextArea.h"

namespace zelvo {

// The multi-line field of the feedback window: black "Arial" 17 on the field picture (a picture
// of its own for each of normal, disabled and focused), 20 px in from every edge, and the text a
// further 10 px inside its scrolling view.
class CustomTextArea : public platform::controls::TextArea {
public:
    static constexpr double PADDING = 20;
    static constexpr double INNER_PADDING = 10;
    static constexpr double FONT_SIZE = 17;

    CustomTextArea();
};

}  // namespace zelvo
