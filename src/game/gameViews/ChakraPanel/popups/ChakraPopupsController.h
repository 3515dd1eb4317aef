#pragma once

#include <memory>

#include "gameViews/ChakraPanel/popups/ChakraPopupsView.h"
#include "platform/display/Point.h"

namespace zelvo {

class BaseChakraPopup;
class ChakraVO;

// Shows at most one chakra info popup in its layer: a new one replaces the one open, and the
// popup's close button removes it. The owner adds the layer to its own display tree.
class ChakraPopupsController {
public:
    void initClass();
    const std::shared_ptr<ChakraPopupsView>& view() const { return mView; }
    const std::shared_ptr<BaseChakraPopup>& chakraPopup() const { return mChakraPopup; }

    // The chakra's popup with its top-left corner at the point of the layer, in place of the one
    // open before.
    void createChadkraPopup(const std::shared_ptr<ChakraVO>& chakra, const platform::display::Point& point);
    // Removes and frees the open popup, if any.
    void clearPopUp();
    void dispose();

private:
    std::shared_ptr<ChakraPopupsView> mView;
    std::shared_ptr<BaseChakraPopup> mChakraPopup;
    // The popup's close callback holds the manager weakly.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zelvo
