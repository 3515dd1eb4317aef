#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/TextFormat.h"
#include "platform/controls/Button.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace zelvo {

// The tab bar of the tournaments window: one skinned button per tab, side by side, the chosen one
// in its active look in every state. A tap on another tab chooses it and runs its select step.
// A tab's own label format, when it has one, stands for every state of that tab; the others use
// the bar's (Arial 15, gold).
class TournamentTabs : public platform::display::Sprite {
public:
    struct Tab {
        std::string label;
        std::function<void()> select;
        std::optional<platform::canvas::TextFormat> labelFormat;
    };
    static constexpr double LABEL_OFFSET_Y = 10;

    void init(std::vector<Tab> tabs, int selected);

    int selectedIndex() const { return selected_; }
    // Chooses a tab (its look only) without running its select step.
    void selectedIndex(int index);
    // Chooses a tab and runs its select step, as a tap does.
    void choose(int index);

    const std::vector<std::shared_ptr<platform::controls::Button>>& buttons() const { return buttons_; }

    void dispose() override;

private:
    void applyLooks();

    std::vector<Tab> tabs_;
    std::vector<std::shared_ptr<platform::controls::Button>> buttons_;
    std::vector<platform::core::ListenerId> listeners_;
    int selected_ = -1;
};

}  // namespace zelvo
