#pragma once

#include <memory>

#include "gameViews/PopupWindows/Score/components/List/ScoreUserPrototipe.h"

namespace zelvo {

namespace scorelist {
class Chakras;
}

// A ranked player's row: the base row, the strip of the player's chakras under the name and his
// points, right-aligned at the row's end.
class ScoreUser : public ScoreUserPrototipe {
public:
    static constexpr double CHAKRAS_Y = 42;
    static constexpr double POINTS_X = 300;
    static constexpr double POINTS_WIDTH = 180;

    int zelvoPoints() const { return _zelvoPoints; }
    // Shown at once when the points text exists.
    void zelvoPoints(int value);

    const std::shared_ptr<scorelist::Chakras>& chakras() const { return mChakras; }
    const std::shared_ptr<platform::canvas::GpuTextField>& zelvoText() const { return mZelvoText; }

    void dispose() override;

protected:
    void createComponents() override;
    virtual void createChakras();
    // No row kind shows an amulet of its own beside the badge.
    virtual void createAmulet() {}
    virtual void createZelvoPoints();

    int _zelvoPoints = 0;
    std::shared_ptr<platform::canvas::GpuTextField> mZelvoText;
    std::shared_ptr<scorelist::Chakras> mChakras;
};

}  // namespace zelvo
