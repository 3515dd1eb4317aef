#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumWindowView.h"

namespace zelvo {

class SalesCloseButton;

// The second medium window frame (526 by 432): the feedback background and the sale close button,
// without a header.
class MediumNextWindowView : public MediumWindowView {
public:
    void dispose() override;

protected:
    void createComponent_Back() override;
    void createComponent_CloseButton() override;
    void createComponent_Header() override {}

    std::shared_ptr<SalesCloseButton> _newCloseButton;
};

}  // namespace zelvo
