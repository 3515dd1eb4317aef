/*
 * Builds a row of buttons from a list of tabs and keeps one of them marked as chosen. A tap goes
 * through choose, which moves the mark with selectedIndex and then runs the tab's select step;
 * selectedIndex alone repaints and runs nothing. Tabs, buttons and listener ids share one index,
 * so the three lists must keep the same order.
 */
#include "gameViews/tournament/windows/tournaments/TournamentTabs.h"

#include "platform/canvas/Fonts.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/WeakSelf.h"

namespace zelvo {

using platform::controls::Button;
using platform::controls::ButtonState;

namespace {

constexpr std::uint32_t GOLD = 0xFFCA6B;

platform::canvas::TextFormat barFormat() {
    platform::canvas::TextFormat format;
    format.font = platform::canvas::Fonts::ARIAL;
    format.size = 15;
    format.color = GOLD;
    return format;
}

}  // namespace

void TournamentTabs::init(std::vector<Tab> tabs, int selected) {
    tabs_ = std::move(tabs);
    std::weak_ptr<TournamentTabs> weak = weakSelf(*this);
    double x = 0;
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        auto button = std::make_shared<Button>();
        button->label(tabs_[i].label);
        button->labelOffsetY(LABEL_OFFSET_Y);
        const auto format = tabs_[i].labelFormat ? *tabs_[i].labelFormat : barFormat();
        for (const auto state : {ButtonState::Up, ButtonState::Down, ButtonState::Hover, ButtonState::Disabled})
            button->labelFormat(state, format);
        button->x(x);
        const int index = static_cast<int>(i);
        listeners_.push_back(button->addEventListener(Button::TRIGGERED, [weak, index] {
            // The weak pointer keeps the listener from holding the bar alive. A tap on the chosen
            // tab is dropped here, because choose itself would run its select step again.
            if (const auto self = weak.lock(); self && !self->disposed() && index != self->selected_) self->choose(index);
        }));
        addChild(button);
        buttons_.push_back(button);
        // The button needs its skins before validate, as its width decides where the next one
        // starts: widths 120 and 140 put the buttons at 0, 120 and 260. The -1 also lets the
        // selectedIndex call after the loop accept any valid index.
        selected_ = -1;
        applyLooks();
        button->validate();
        x += button->width();
    }
    selectedIndex(selected);
}

void TournamentTabs::applyLooks() {
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const auto& button = buttons_[i];
        const bool active = static_cast<int>(i) == selected_;
        const auto look = [active](const TextureEntry& entry) -> std::shared_ptr<platform::display::DisplayObject> {
            return MainTextureUI::createImgByName(active ? MainTextureUI::BUTTON_TOURNAMENT_TAB_ACTIVE : entry);
        };
        button->skin(ButtonState::Up, look(MainTextureUI::BUTTON_TOURNAMENT_TAB_ON));
        button->skin(ButtonState::Down, look(MainTextureUI::BUTTON_TOURNAMENT_TAB_DOWN));
        button->skin(ButtonState::Hover, look(MainTextureUI::BUTTON_TOURNAMENT_TAB_HOVER));
        button->skin(ButtonState::Disabled, look(MainTextureUI::BUTTON_TOURNAMENT_TAB_ACTIVE));
    }
}

void TournamentTabs::selectedIndex(int index) {
    // An index out of range leaves the present choice as it is.
    if (index < 0 || index >= static_cast<int>(buttons_.size()) || index == selected_) return;
    selected_ = index;
    applyLooks();
}

void TournamentTabs::choose(int index) {
    if (index < 0 || index >= static_cast<int>(tabs_.size())) return;
    selectedIndex(index);
    if (tabs_[index].select) tabs_[index].select();
}

void TournamentTabs::dispose() {
    for (std::size_t i = 0; i < buttons_.size() && i < listeners_.size(); ++i) buttons_[i]->removeEventListener(listeners_[i]);
    listeners_.clear();
    buttons_.clear();
    tabs_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
