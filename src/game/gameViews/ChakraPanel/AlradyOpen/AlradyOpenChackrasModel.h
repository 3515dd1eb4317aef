#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "gameViews/ChakraPanel/AlradyOpen/AlradyOpenChackrasView.h"

namespace zelvo {

class ChakraImage;

// The opened chakras' entries, one per chakra id in the order they were made, never removed.
// Below five the entries stand in one named column, the latest made at the top; from five on in
// two unnamed columns at x -24 and 24, two to a row, the latest first. The height, 48 px a row,
// goes to the panel's callback after every layout.
class AlradyOpenChackrasModel {
public:
    static constexpr double CHACKRA_SIZE_Y = 48;

    explicit AlradyOpenChackrasModel(std::shared_ptr<AlradyOpenChackrasView> view) : mView(std::move(view)) {}

    // Adds an entry for every opened chakra without one, then lays the list out.
    void updateChackras();
    // Keeps the callback and calls it with the height last reported.
    void returnReposition(std::function<void(double)> callback);
    double height() const { return mHeight; }
    const std::vector<std::shared_ptr<ChakraImage>>& icons() const { return mChakrasIcons; }

    void dispose();

private:
    void chackrasReposition();

    std::shared_ptr<AlradyOpenChackrasView> mView;
    std::vector<std::shared_ptr<ChakraImage>> mChakrasIcons;
    double mHeight = 0;
    std::function<void(double)> mReturnReposition;
};

}  // namespace zelvo
