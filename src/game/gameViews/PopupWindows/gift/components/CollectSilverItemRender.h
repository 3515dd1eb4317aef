#pragma once

#include "gameViews/PopupWindows/gift/components/CollectGiftItemRender.h"

namespace zelvo {

// A row for free silver sent through the social network's request: the big silver-coins
// picture and "Collect & Send", which also leads on to sending free silver back.
class CollectSilverItemRender : public CollectGiftItemRender {
public:
    static constexpr const char* LABEL_COLLECT_SEND = "Collect & Send";

    CollectSilverItemRender() { buttonLabel_ = LABEL_COLLECT_SEND; }

protected:
    std::shared_ptr<platform::display::DisplayObject> createPicture() override;
};

}  // namespace zelvo
