#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

class GlobalChackra;

// The new-chakra window. This form has no window: closing it announces "close" and removes it,
// none is ever open (`newChakra` is none) and it fills nothing.
class CongratulationsNewChakraController : public ProtoPopupController {
public:
    // The open new-chakra window, or none while no such window is open.
    static std::shared_ptr<CongratulationsNewChakraController> newChakra();
    // The window that has opened (none once it has closed).
    static void newChakra(const std::shared_ptr<CongratulationsNewChakraController>& window);

    // Fills the window with the chakra just reached.
    virtual void responseFromServer(const std::shared_ptr<GlobalChackra>& chakra) { (void)chakra; }
};

}  // namespace zelvo
