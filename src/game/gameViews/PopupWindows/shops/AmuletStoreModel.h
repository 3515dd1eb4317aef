#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "ui/components/buttons/OneShotPress.h"

namespace zelvo {

class BaseButton;

// The amulet store's model: a window of 1116 by 541 (the 1100 by 483 window with its shadow and
// the close button's room above it), centred and moved 27 pixels down; its close button closes
// the popup, and a new placement lays the view out again. It keeps the opening data, as every
// window model does, for whoever asks what the store was opened with.
class AmuletStoreModel : public BaseWindowModel {
public:
    static constexpr int AMULET_WINDOW_WIDTH = 1100;
    static constexpr int AMULET_WINDOW_HEIGHT = 483;
    static constexpr int SHIFT_Y = 27;

    AmuletStoreModel();

    // Keeps the button and closes the popup on its first press.
    void closeButton(const std::shared_ptr<BaseButton>& button);
    void reposition() override;
    void dispose() override;

private:
    OneShotPress close_;
};

}  // namespace zelvo
