#pragma once

#include <string>

#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

// The small text button of the friend popups (the chat's SEND among them): the small button's five
// pictures of the small atlas stretched to the given width and 28 px, the label 11 px bold,
// centred over the whole width, 6 px from the top, in the small buttons' colours and shadows.
// Its action is the state button's `buttonClick`.
class ButtonForPopup : public AnimatedButton {
public:
    static constexpr double HEIGHT = 28;
    static constexpr const char* ATLAS = "small_320";

    ButtonForPopup(double width, const std::string& text);
};

}  // namespace zelvo
