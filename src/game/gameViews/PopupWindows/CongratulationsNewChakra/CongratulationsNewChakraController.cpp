#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"

namespace zelvo {

namespace {
// Held weakly: a window that has gone is no longer open.
std::weak_ptr<CongratulationsNewChakraController>& openWindow() {
    static std::weak_ptr<CongratulationsNewChakraController> window;
    return window;
}
}  // namespace

std::shared_ptr<CongratulationsNewChakraController> CongratulationsNewChakraController::newChakra() {
    return openWindow().lock();
}

void CongratulationsNewChakraController::newChakra(const std::shared_ptr<CongratulationsNewChakraController>& window) {
    openWindow() = window;
}

}  // namespace zelvo
