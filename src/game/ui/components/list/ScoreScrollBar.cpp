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
    return factory(MainTextureUI::SCORE_SCROLL_THUMB, MainTextureUI::SCORE_SCROLL_TRACK);
}

pc::ScrollContainer::ScrollBarFactory ScoreScrollBar::factory(const TextureEntry& thumb, const TextureEntry& track) {
    // The entries are the registry's statics: they outlive every bar.
    return [&thumb, &track] {
        auto bar = std::make_shared<pc::ScrollBar>(pc::Direction::Vertical);
        bar->thumbFactory(partOf(thumb));
        bar->minimumTrackFactory(partOf(track));
        bar->maximumTrackFactory(partOf(track));
        return bar;
    };
}

}  // namespace zelvo
