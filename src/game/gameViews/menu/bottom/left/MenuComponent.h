#pragma once

#include <memory>
#include <vector>

#include "gameViews/menu/bottom/left/MenuItem.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The bottom-left menu's list: a background and one item per record, 59 pixels apart (the
// 60-pixel items overlap by one). A tap on an item opens its address in the system browser, or
// else its popup kind with no data, and then the list dispatches "triggered".
class MenuComponent : public platform::display::Sprite {
public:
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr double ITEM_X = 5;
    static constexpr double ITEM_Y = 5;
    static constexpr double ITEM_STEP = 59;

    void init(std::vector<MenuItemData> items);

    const std::vector<MenuItemData>& records() const { return _items; }
    const std::vector<std::shared_ptr<MenuItem>>& items() const { return items_; }
    const std::shared_ptr<platform::display::DisplayObject>& background() const { return background_; }

    // Stops listening to the items and frees them.
    void dispose() override;

private:
    void itemTapped(MenuItemData record);
    void release();

    std::vector<MenuItemData> _items;
    std::vector<std::shared_ptr<MenuItem>> items_;
    std::vector<platform::core::ListenerId> tapped_;
    std::shared_ptr<platform::display::DisplayObject> background_;
};

}  // namespace zelvo
