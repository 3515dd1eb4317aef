#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class BaseSale;

// The model of the sale window: its size (526 by 432, centred by the popup framework) and the sale.
class SalesSimpleWindowModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 526;
    static constexpr int WINDOW_HEIGHT = 432;

    SalesSimpleWindowModel();

    const std::shared_ptr<BaseSale>& sale() const { return sale_; }
    void sale(std::shared_ptr<BaseSale> value) { sale_ = std::move(value); }

    void dispose() override;

private:
    std::shared_ptr<BaseSale> sale_;
};

}  // namespace zelvo
