#pragma once

#include "gameViews/PopupWindows/bonus/view/items/SimpleItem.h"

namespace zelvo {

// The "Total" row: the value in the big figures with the silver coins 10 pixels left of it.
class SilverIconItem : public SimpleItem {
public:
    static constexpr double ICON_GAP = 10;

    const std::shared_ptr<platform::display::Image>& silverIcon() const { return icon_; }
    void dispose() override;

protected:
    void createRight() override;

private:
    std::shared_ptr<platform::display::Image> icon_;
};

}  // namespace zelvo
