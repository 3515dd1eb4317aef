#pragma once

#include <memory>

#include "gameViews/ChakraPanel/NextChackra/NextChackraModel.h"
#include "gameViews/ChakraPanel/NextChackra/NextChackraView.h"
#include "utils/GameController.h"

namespace zelvo {

class TintChackraController;
class ZelvoPoints;

// The next chakra to open: its button at (0, -84) and the points ring at (29, -55), so that the
// ring's centre lies 29 px right of and below the button's top-left corner.
class NextChackraController : public GameController {
public:
    static constexpr double POINTS_X = 27;

    void initClass();
    const std::shared_ptr<NextChackraView>& view() const { return mView; }
    const std::shared_ptr<ZelvoPoints>& points() const { return mPoints; }
    const std::shared_ptr<TintChackraController>& button() const { return mButton; }

    // Fills the ring for the next chakra.
    void updateZelvoPoints();
    // Darkens the ring.
    void allNoActive();
    // Puts the next chakra on the button.
    void updateChackra();

    void dispose() override;

private:
    std::shared_ptr<NextChackraView> mView;
    std::unique_ptr<NextChackraModel> mModel;
    std::shared_ptr<ZelvoPoints> mPoints;
    std::shared_ptr<TintChackraController> mButton;
};

}  // namespace zelvo
