#pragma once

#include <memory>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace zelvo {
class ChakraPopupsController;
}

namespace zelvo::achiev {

class ChackraImage;

// The achievements page's grid: the title "Chakras", a rule and one picture for each chakra the
// player has opened (read once, when built), each id once. Fewer than five pictures stand in one
// row; five or more in rows of six. A tap on a picture opens that chakra's info popup, in place
// of the one open before, in a layer over the pictures.
class Chakras : public platform::display::Sprite {
public:
    static constexpr double CHACKRA_SIZE_X = 120;
    static constexpr double CHACKRAS_TOP = 40;
    static constexpr double ROW_STEP = 140;
    static constexpr int PER_ROW = 6;

    Chakras();

    const std::vector<std::shared_ptr<ChackraImage>>& pictures() const { return mChakras; }
    const std::shared_ptr<ChakraPopupsController>& popups() const { return mPopups; }
    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return mTitle; }
    const std::shared_ptr<platform::display::Image>& rule() const { return mLine; }

    void dispose() override;

protected:
    void initClass();
    void createText();
    void createLine();
    void createChakras();
    void chackrasReposition();

private:
    void onTriggered(ChackraImage& picture);

    std::shared_ptr<platform::canvas::GpuTextField> mTitle;
    std::shared_ptr<platform::display::Image> mLine;
    std::vector<std::shared_ptr<ChackraImage>> mChakras;
    std::shared_ptr<ChakraPopupsController> mPopups;
};

}  // namespace zelvo::achiev
