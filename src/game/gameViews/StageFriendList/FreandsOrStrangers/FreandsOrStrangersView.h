#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace zelvo {

class FreandsOrStrangersTab;

// The tab pair: "FRIENDS" at x 0 and "MORE" the friends tab's width to its right.
class FreandsOrStrangersView : public platform::display::Sprite {
public:
    static constexpr double sFreandButtonWidth = 108;

    void addFreand(const std::shared_ptr<FreandsOrStrangersTab>& button);
    void addStranger(const std::shared_ptr<FreandsOrStrangersTab>& button);
};

}  // namespace zelvo
