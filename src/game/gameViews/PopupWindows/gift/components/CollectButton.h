#pragma once

#include <memory>
#include <string>

#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

// The Collect button of a received-gifts row: the middle purple pictures of "buttons_012" on a
// nine-slice grid, its label "Arial" 14 bold in the white button colours, centred over the
// button's width 10 px from the top.
class CollectButton : public AnimatedButton {
public:
    static constexpr const char* ATLAS = "buttons_012";

    // A built button of that size and label.
    static std::shared_ptr<CollectButton> create(double width, double height, const std::string& label);

    CollectButton(double width, double height, std::string label);

private:
    void build();

    double width_;
    double height_;
    std::string label_;
};

}  // namespace zelvo
