/*
 * Keeps one popup in one layer by clearing the old before placing the new. Without initClass, or
 * after dispose, there is no layer and a request shows nothing.
 */
#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"

#include "gameViews/ChakraPanel/popups/BaseChakraPopup.h"

namespace zelvo {

void ChakraPopupsController::initClass() {
    if (!mView) mView = std::make_shared<ChakraPopupsView>();
}

void ChakraPopupsController::createChadkraPopup(const std::shared_ptr<ChakraVO>& chakra,
                                                const platform::display::Point& point) {
    clearPopUp();
    if (!mView) return;
    auto popup = std::make_shared<BaseChakraPopup>();
    popup->initClass(chakra);
    popup->x(point.x);
    popup->y(point.y);
    // The callback uses a bare this. The token expires in dispose or with the controller, after
    // which a late close does nothing.
    std::weak_ptr<bool> alive = alive_;
    popup->closeEvent([this, alive] {
        if (alive.lock()) clearPopUp();
    });
    mChakraPopup = popup;
    mView->addChild(popup);
}

void ChakraPopupsController::clearPopUp() {
    // The member is emptied first, so a nested call during the popup's disposal finds nothing to
    // clear.
    auto popup = std::move(mChakraPopup);
    mChakraPopup.reset();
    if (!popup) return;
    popup->removeFromParent();
    popup->dispose();
}

void ChakraPopupsController::dispose() {
    clearPopUp();
    alive_.reset();
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mView.reset();
}

}  // namespace zelvo
