#include "ui/components/list/ScoreScrollBar.h"

#include "platform/controls/Button.h"
#include "platform/controls/ScrollBar.h"
#include "platform/display/Image.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {

namespace pc = platform::controls;

namespace {

pc::ScrollBar::ButtonFactory partOf(const TextureEntry& entry) {
    return [&entry] {
        auto button = std::make_shared<pc::Button>();
        // Looked up when the button is made, so a bar made before the atlases are in is plain.
        if (auto texture = MainTextureUI::textureByName(entry))
            for (pc::ButtonState state : {pc::ButtonState::Up, pc::ButtonState::Down})
                button->skin(state, std::make_shared<platform::display::Image>(texture));
        return button;
    };
}

}  // namespace

pc::ScrollContainer::ScrollBarFactory ScoreScrollBar::factory() {
    return [] {
        auto bar = std::make_shared<pc::ScrollBar>(pc::Direction::Vertical);
        bar->thumbFactory(partOf(MainTextureUI::SCORE_SCROLL_THUMB));
        bar->minimumTrackFactory(partOf(MainTextureUI::SCORE_SCROLL_TRACK));
        bar->maximumTrackFactory(partOf(MainTextureUI::SCORE_SCROLL_TRACK));
        return bar;
    };
}

}  // namespace zelvo
