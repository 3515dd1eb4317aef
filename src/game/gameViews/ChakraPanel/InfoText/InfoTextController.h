#pragma once

#include <memory>
#include <string>

#include "gameViews/ChakraPanel/InfoText/InfoTextModel.h"
#include "gameViews/ChakraPanel/InfoText/InfoTextView.h"
#include "platform/display/Image.h"
#include "utils/GameController.h"

namespace platform::canvas {
class GpuTextField;
}

namespace zelvo {

// The caption under the next chakra: an arrow pointing up to it, and either "Next chakra to
// open" with the dots below (once a chakra is open) or the invitation to open the first one.
class InfoTextController : public GameController {
public:
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* NEXT = "next";
    static constexpr double TOP_ARROW_HEIGHT = 25;
    static constexpr double BOTTOM_ARROW_HEIGHT = 60;
    static constexpr const char* NEXT_TEXT = "Next chakra to open";
    static constexpr const char* EMPTY_TEXT =
        "Collect Zelvo points to open your first chakra and start your way up to spiritual enlightenment";

    void initClass();
    const std::shared_ptr<InfoTextView>& view() const { return mView; }

    // The next state once the player has opened a chakra, else the empty state.
    void updateState();
    // "empty" gives the empty state, anything else the next state.
    void state(const std::string& name);
    const std::string& currentState() const { return state_; }

    const std::shared_ptr<platform::canvas::GpuTextField>& nextText() const { return mNextText; }
    const std::shared_ptr<platform::canvas::GpuTextField>& emptyText() const { return mEmptyText; }
    const std::shared_ptr<platform::display::Image>& arrow() const { return mArrow; }
    const std::shared_ptr<platform::display::Image>& dots() const { return mDots; }

    void dispose() override;

private:
    std::shared_ptr<InfoTextView> mView;
    std::unique_ptr<InfoTextModel> mModel;
    std::shared_ptr<platform::display::Image> mArrow;
    std::shared_ptr<platform::display::Image> mDots;
    std::shared_ptr<platform::canvas::GpuTextField> mNextText;
    std::shared_ptr<platform::canvas::GpuTextField> mEmptyText;
    std::string state_ = EMPTY;
};

}  // namespace zelvo
