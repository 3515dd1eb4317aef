/*
 * Builds a popup from the record in _windowData and reports the player's choice outwards.
 * createComponents lays out the title, the place line, the leader list and two buttons, and each
 * button press becomes an event dispatched by the window itself, so whoever listens to the window
 * decides what happens next. dispose undoes this and hands over to the base class last.
 */
#include "gameViews/tournament/windows/VRoundCongratulations.h"

#include "gameViews/tournament/ui/buttons/GoldButton.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "gameViews/tournament/windows/LeaderItem.h"
#include "gameViews/tournament/windows/LeaderList.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Json.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::Fonts;
using platform::canvas::GpuTextField;

std::string VRoundCongratulations::ordinal(std::int32_t position) {
    switch (position) {
        case 1: return "1st";
        case 2: return "2nd";
        case 3: return "3rd";
        default: return "";
    }
}

std::string VRoundCongratulations::placeLine(std::int32_t position) {
    return "YOU WON " + ordinal(position) + " PLACE IN THE TOURNAMENT";
}

void VRoundCongratulations::createComponents() {
    MediumNextWindowView::createComponents();
    // The pointer form of any_cast gives null instead of throwing when the window data holds
    // another type. Data that is absent or not an object becomes an empty object, so position
    // falls back to 0 and the list is still given an object to read.
    const auto* record = std::any_cast<pj::Json>(&_windowData);
    const pj::Json data = record && record->is_object() ? *record : pj::Json::object();

    _tfTitle = std::make_shared<GpuTextField>(WIDTH - 80, 66, "CONGRATULATIONS!", Fonts::TITLE, 58, 0xF5DFA4);
    _tfTitle->autoScale(true);
    _tfTitle->touchable(false);
    _tfTitle->x(40);
    _tfTitle->y(14);
    addChild(_tfTitle);
    _tfPlace = std::make_shared<GpuTextField>(WIDTH - 40, 30, placeLine(pj::readInt(data, "position", 0)), Fonts::TITLE, 24,
                                              0xFFFFFF, true);
    _tfPlace->autoScale(true);
    _tfPlace->touchable(false);
    _tfPlace->x(20);
    _tfPlace->y(80);
    addChild(_tfPlace);

    _list = std::make_shared<LeaderList>();
    _list->init(data);
    _list->x((WIDTH - LeaderList::WIDTH) / 2);
    _list->y(116);
    addChild(_list);

    // The buttons belong to the window and their listeners belong to the buttons, so a strong
    // pointer captured here would keep the window alive through its own children.
    std::weak_ptr<VRoundCongratulations> weak = weakSelf(*this);
    auto share = std::make_shared<RedButton>();
    share->label("SHARE");
    share->x(WIDTH / 2 - 190);
    share->y(348);
    share->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->dispatchEventWith(EVENT_ACTION_SHARE);
    });
    addChild(share);
    _btnShare = share;
    auto ok = std::make_shared<GoldButton>();
    ok->label("OK");
    ok->x(WIDTH / 2 + 10);
    ok->y(348);
    ok->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->dispatchEventWith(EVENT_ACTION_OK);
    });
    addChild(ok);
    _btnOk = ok;

    // What the window shows, for the end-to-end tests: the place line and the rows ("*" selected).
    std::string rows;
    // The rows are read back from the built list rather than from the data, so the trace shows
    // what was really made, such as "1 Ann, 2 Bob*".
    for (const auto& row : _list->rows())
        rows += (rows.empty() ? "" : ", ") + std::to_string(row->place()) + " " + row->nameText()->text() +
                (row->isSelected() ? "*" : "");
    DebugTrace::write("tournament window: " + _tfTitle->text() + " | " + _tfPlace->text() + " | " + rows);
}

// The listeners come off before the references are dropped, because another holder of a button
// could keep it alive after this window lets go. Each member is tested first, so this also works
// if createComponents never ran.
void VRoundCongratulations::dispose() {
    if (_btnShare) _btnShare->removeEventListeners();
    if (_btnOk) _btnOk->removeEventListeners();
    _btnShare.reset();
    _btnOk.reset();
    if (_list) _list->dispose();
    _list.reset();
    _tfTitle.reset();
    _tfPlace.reset();
    MediumNextWindowView::dispose();
}

}  // namespace zelvo
