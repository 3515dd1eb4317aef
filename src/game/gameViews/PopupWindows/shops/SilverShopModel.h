#pragma once

#include "gameViews/PopupWindows/base/BaseWindowModel.h"

namespace zelvo {

// The silver shop's model: the big window's size (910 by 731), centred on the layout.
class SilverShopModel : public BaseWindowModel {};

}  // namespace zelvo
