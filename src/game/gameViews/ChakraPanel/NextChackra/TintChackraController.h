#pragma once

#include <memory>

#include "ui/components/buttons/AnimatedButton.h"

namespace zelvo {

class ChakraVO;

// The next chakra as a button: its tinted picture in the up look and its icon in the others,
// loaded from the image server, with its name at (75, 20), white when up and in the chakra's
// colour otherwise. A touch that begins on it opens the chakra's info popup at once, with no
// pressed look and no press sound.
class TintChackraController : public AnimatedButton {
public:
    static constexpr double sTextX = 75;
    static constexpr double sTextY = 20;
    static constexpr double TEXT_WIDTH = 100;
    // Where the info popup opens, from the button's origin.
    static constexpr double POPUP_X = 35;
    static constexpr double POPUP_Y = 22;

    TintChackraController() { fromServer(true); }

    // Shows the next chakra of the static player record; the chakra shown already is kept.
    void updateChackra();
    const std::shared_ptr<ChakraVO>& chackraInfo() const { return mChackraInfo; }

    void downState() override;

private:
    std::shared_ptr<ChakraVO> mChackraInfo;
};

}  // namespace zelvo
