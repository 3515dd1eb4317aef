#pragma once

#include <memory>
#include <vector>

#include "gameViews/PopupWindows/CongratulationsNewChakra/ProtoChakraItem.h"

namespace zelvo {

class StoreAmuletImg;

// The row of the amulets a chakra unlocks in the store: "Extra amulets will unlock at the store "
// and each amulet's picture after it, 40 px apart; a tap on one opens the store at it.
class AmuletsChakraItem : public ProtoChakraItem {
public:
    static constexpr const char* TEXT = "Extra amulets will unlock at the store ";
    static constexpr double AMULET_STEP = 40;
    static constexpr double AMULET_Y = 8;

    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::vector<std::shared_ptr<StoreAmuletImg>>& amulets() const { return amulets_; }

    void dispose() override;

protected:
    void createTexts() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> text_;
    std::vector<std::shared_ptr<StoreAmuletImg>> amulets_;
};

}  // namespace zelvo
