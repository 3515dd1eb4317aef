/*
 * Puts the points ring and the next chakra's button into one view and passes each refresh on to
 * the part it concerns. Before initClass and after dispose the parts are null, and the refreshes
 * do nothing.
 */
#include "gameViews/ChakraPanel/NextChackra/NextChackraController.h"

#include "gameViews/ChakraPanel/NextChackra/TintChackraController.h"
#include "gameViews/ChakraPanel/NextChackra/ZelvoPoints.h"

namespace zelvo {

void NextChackraController::initClass() {
    mView = std::make_shared<NextChackraView>();
    mModel = std::make_unique<NextChackraModel>(mView);
    mPoints = std::make_shared<ZelvoPoints>();
    mPoints->initClass();
    mPoints->x(POINTS_X + 2);
    mPoints->y(-55);
    mView->addChild(mPoints);
    // Added after the ring, so it lies above it. Its own initClass waits for updateChackra(), when
    // a next chakra is known.
    mButton = std::make_shared<TintChackraController>();
    mButton->y(-84);
    mView->addChild(mButton);
}

void NextChackraController::updateZelvoPoints() {
    if (mPoints) mPoints->updateZelvoPoints();
}

void NextChackraController::allNoActive() {
    if (mPoints) mPoints->allNoActive();
}

void NextChackraController::updateChackra() {
    if (mButton) mButton->updateChackra();
}

void NextChackraController::dispose() {
    if (mView) {
        mView->removeFromParent();
        mView->dispose();
    }
    mPoints.reset();
    mButton.reset();
    mModel.reset();
    mView.reset();
}

}  // namespace zelvo
