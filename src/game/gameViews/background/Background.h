#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class BackgroundView;

// The background controller: the pad (the content background stretched 8 pixels beyond the design
// area on every side) under the main background picture.
class Background : public GameController {
public:
    void initClass();
    void createPad();
    void createNewBackground();
    const std::shared_ptr<BackgroundView>& view() const { return view_; }

    void dispose() override;

private:
    std::shared_ptr<BackgroundView> view_;
};

}  // namespace zelvo
