/*
 * Brings the column of opened chakras up to the player's record and places it. An update appends
 * an entry for each chakra id not yet in the icon list, and the layout then walks that list from
 * its end, so the newest comes first. The resulting height is stored and passed to the callback,
 * whether that was set before or after the layout.
 */
#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasModel.h"

#include <algorithm>

#include "gameViews/ChakraPanel/AlradyOpen/ChakraImage.h"
#include "storage/chakra/Helper.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

void AlradyOpenChackrasModel::updateChackras() {
    if (const auto& opened = MainServerVars::user().userChackras()) {
        for (const auto& chakra : *opened) {
            if (!chakra) continue;
            const bool known = std::any_of(mChakrasIcons.begin(), mChakrasIcons.end(),
                                           [&](const auto& icon) { return icon->id() == chakra->id(); });
            if (known) continue;
            auto icon = std::make_shared<ChakraImage>();
            icon->initClass(Helper::ConvertOldChakra(chakra));
            if (mView) mView->addChild(icon);
            mChakrasIcons.push_back(icon);
        }
    }
    // Runs even when nothing was added, so each update reports a height.
    chackrasReposition();
}

void AlradyOpenChackrasModel::chackrasReposition() {
    const std::size_t n = mChakrasIcons.size();
    double height = 0;
    if (n < 5) {
        for (std::size_t i = 0; i < n; ++i) {
            const auto& icon = mChakrasIcons[n - 1 - i];
            icon->y(static_cast<double>(i) * CHACKRA_SIZE_Y);
            icon->textVisible(true);
        }
        height = static_cast<double>(n) * CHACKRA_SIZE_Y;
    } else {
        // With n = 5 the newest (k = 0) lands at (-24, 0), k = 1 at (24, 0) and the oldest (k = 4)
        // at (-24, 96); (n + 1) / 2 rounds up to 3 rows, a height of 144.
        for (std::size_t k = 0; k < n; ++k) {
            const auto& icon = mChakrasIcons[n - 1 - k];
            icon->x(-24 + static_cast<double>(k % 2) * CHACKRA_SIZE_Y);
            icon->y(static_cast<double>(k / 2) * CHACKRA_SIZE_Y);
            icon->textVisible(false);
        }
        height = static_cast<double>((n + 1) / 2) * CHACKRA_SIZE_Y;
    }
    mHeight = height;
    if (mReturnReposition) mReturnReposition(mHeight);
}

void AlradyOpenChackrasModel::returnReposition(std::function<void(double)> callback) {
    mReturnReposition = std::move(callback);
    if (mReturnReposition) mReturnReposition(mHeight);
}

void AlradyOpenChackrasModel::dispose() {
    mReturnReposition = nullptr;
    mChakrasIcons.clear();
    mView.reset();
}

}  // namespace zelvo
