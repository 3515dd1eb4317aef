#pragma once

#include <memory>

#include "platform/controls/Button.h"
#include "platform/controls/Label.h"
#include "platform/controls/LayoutGroup.h"
#include "platform/controls/List.h"
#include "platform/controls/ScrollContainer.h"
#include "platform/controls/TextArea.h"
#include "platform/controls/TextInput.h"
#include "platform/display/Stage.h"

// The control gallery: every control of the package in each of its states, in the default theme,
// on a 1100 x 724 stage. States come from real input on the stage (a mouse over one button, a
// finger held on another, the focus in one input), as a player would put them there.
struct ControlGallery {
    std::shared_ptr<platform::controls::Button> up, hover, down, disabled, withIcon;
    std::shared_ptr<platform::controls::Label> plain, html, wrapped;
    std::shared_ptr<platform::controls::TextInput> prompt, filled, focused, disabledInput;
    std::shared_ptr<platform::controls::TextArea> area;
    std::shared_ptr<platform::controls::ScrollContainer> scroller;
    std::shared_ptr<platform::controls::List> list;
    std::shared_ptr<platform::controls::LayoutGroup> tiles;

    // Builds the scene on `stage` (its size 1100 x 724) and puts the states in place.
    explicit ControlGallery(platform::display::Stage& stage);
};
