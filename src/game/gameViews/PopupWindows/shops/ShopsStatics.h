#pragma once

namespace zelvo {

// The game server's shop ids: the amulet store, the extra buttons and the silver shop.
class ShopsStatics {
public:
    static constexpr int SHOP_AMULETS = 1;
    static constexpr int SHOP_X_BUTTONS = 2;
    static constexpr int SHOP_SILVER = 3;
};

}  // namespace zelvo
