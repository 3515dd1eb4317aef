#pragma once

#include <string>

#include "platform/display/DisplayObjectContainer.h"

namespace zelvo {

class cButton;

// What the bonus wheel's two panels share: the heading picture at their top and the gold button
// look of "O-O-Osh" and "OK".
namespace reel_panel {

// The heading "reelbonus_head.png" at (-3, 0), taking no touches.
void addHeading(platform::display::DisplayObjectContainer& panel);
// The gold popup skin with `label` in the title font at 30, the gold colours and shadows, label
// width 200 and label y 18.
void goldButton(cButton& button, const std::string& label, bool bold);

}  // namespace reel_panel
}  // namespace zelvo
