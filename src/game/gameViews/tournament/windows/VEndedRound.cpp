/*
 * Builds the round-ended window from a JSON record and keeps its countdown. initClass stores the
 * record in `_data`, createComponents runs the overridable steps that lay out the content, and
 * checkPosition then rewords the ranking for a later round. A one-second timer lowers `time_left`
 * in `_data`, from which the date line and the state of the new-round button are worked out again.
 * Taps only send events; the window neither joins nor closes by itself.
 */
#include "gameViews/tournament/windows/VEndedRound.h"

#include <cmath>

#include "gameViews/tournament/TournamentDateText.h"
#include "gameViews/tournament/ui/buttons/GoldButton.h"
#include "gameViews/tournament/ui/buttons/RedButton2Lines.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "platform/json/Numbers.h"
#include "storage/GameStorage.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/DebugTrace.h"
#include "utils/WeakSelf.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

namespace pj = platform::json;
using platform::canvas::GpuTextField;
using platform::canvas::TextAlign;
using platform::canvas::VerticalAlign;
using platform::canvas::Fonts;

namespace {

constexpr double LINE_WIDTH = 417;
constexpr double CONTENT_X = 44;
// The same margin on both sides: 526 - 2 * 44 = 438.
constexpr double CONTENT_WIDTH = VEndedRound::WIDTH - 2 * CONTENT_X;
constexpr double FIRST_LINE_Y = 132;
constexpr double AVATAR_X = 60;
constexpr double AVATAR_Y = 168;
constexpr double TEXTS_X = 135;
constexpr double BUTTONS_Y = 328;

// Turns a figure into whole-number text; NaN and infinity have no integer form and show as "0".
std::string whole(double value) {
    if (!std::isfinite(value)) return "0";
    return std::to_string(platform::json::clampInt64(value));
}

}  // namespace

// Covers a window destroyed without dispose; after dispose there is no timer left and stopTimer
// returns at once.
VEndedRound::~VEndedRound() { stopTimer(); }

void VEndedRound::initClass(const std::any& obj, const std::shared_ptr<ProtoPopupModel>& model) {
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload leaves `_data` an empty object. It is filled before the base call, so whatever the
    // base sets going can already read it.
    if (const auto* record = std::any_cast<Json>(&obj); record && record->is_object()) _data = *record;
    MediumNextWindowView::initClass(obj, model);
}

// The order of the steps matters. checkPosition comes after the title, place and footer steps
// because it writes to their fields without null checks, and it places its own text from
// `_secondLineY`, which needs the avatar's height.
void VEndedRound::createComponents() {
    MediumNextWindowView::createComponents();
    _cube = MainTextureUI::createImgByName(MainTextureUI::ICON_TOURNAMENTS_BIG_CUBE);
    if (_cube) {
        // The big cube stands beside the title, about as tall as its two lines.
        const double side = 80;
        // Scales by width, so an image 160 wide gets 0.5; the check avoids dividing by zero for an
        // image without a width.
        if (_cube->width() > 0) _cube->scale(side / _cube->width());
        _cube->x(CONTENT_X - 10);
        _cube->y(12);
        _cube->touchable(false);
        addChild(_cube);
    }
    initTitle();
    initDescription();
    addLine(FIRST_LINE_Y);
    // There may be no current player; the avatar is then made with an empty picture and no amulet.
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    _avatar = std::make_shared<UserAvatarView>();
    _avatar->setSize(UserAvatarView::BIG_AVATAR_SIZE);
    _avatar->clickableAmulet(false);
    if (player && !player->facebook_id().empty()) _avatar->facebook_id(player->facebook_id());
    const auto resources = player ? player->resources() : nullptr;
    _avatar->initClass(player ? player->avatar() : "", resources ? resources->amulet() : nullptr);
    _avatar->x(AVATAR_X);
    _avatar->y(AVATAR_Y);
    addChild(_avatar);
    initContentTitle();
    _tfPlace = field(300, 50, "#" + whole(number("position")), Fonts::TITLE, 46, PALE_GOLD, true);
    _tfPlace->hAlign(TextAlign::Left);
    _tfPlace->x(TEXTS_X);
    _tfPlace->y(FIRST_LINE_Y + 32);
    addChild(_tfPlace);
    initUserZelvoPoints();
    // Read after the avatar's initClass; a height of 70 would put the line at 168 + 70 + 3 = 241.
    _secondLineY = AVATAR_Y + _avatar->currentHeight + 3;
    addLine(_secondLineY);
    initFooterDescription();
    initPlayNewRoundAction();
    initOkAction();
    checkPosition();
    traceShown();
}

void VEndedRound::traceShown() const {
    const auto text = [](const std::shared_ptr<GpuTextField>& field) {
        std::string shown = field ? field->text() : "";
        // Line breaks become spaces so that the whole trace stays on one line.
        for (auto& c : shown)
            if (c == '\n') c = ' ';
        return shown;
    };
    DebugTrace::write("tournament window: " + text(_tfTitle) + " | " + text(_tfPlayerTitle) + " | " + text(_tfPlace) +
                      " | " + text(_tfPlayerZelvo) + " | " + text(_tfDescription));
}

void VEndedRound::initTitle() {
    _tfTitle = field(WIDTH - CONTENT_X - 82 - 40, 70, "ROUND ENDED", Fonts::TITLE, 58, PALE_GOLD);
    _tfTitle->autoScale(true);
    _tfTitle->hAlign(TextAlign::Left);
    _tfTitle->x(CONTENT_X + 82);
    _tfTitle->y(16);
    addChild(_tfTitle);
}

std::string VEndedRound::dateText() const {
    const double endAt = number("end_at");
    return std::string(DATE_PREFIX) + TournamentDateText::clock(endAt) + ",\n" + TournamentDateText::date(endAt) + " " +
           TournamentDateText::zone(endAt);
}

std::string VEndedRound::timeLeftText() const { return TimeHelper::getTimeLeftByTemplate(timeLeft(), "{time}{sufix}"); }

// Also starts the countdown. An override that does not call this version has no ticking time left
// unless it calls startTimer itself.
void VEndedRound::initDescription() {
    _tfDescription = field(CONTENT_WIDTH, 40, "", Fonts::ARIAL, 13, 0xFFFFFF);
    _tfDescription->isHtmlText(true);
    _tfDescription->x(CONTENT_X);
    _tfDescription->y(88);
    _tfDescription->text(dateText() + " <font color=\"#eb0008\"><b>" + timeLeftText() + " left</b></font>");
    addChild(_tfDescription);
    startTimer();
}

void VEndedRound::initContentTitle() {
    _tfPlayerTitle = field(340, 28, "YOUR CURRENT RANKING IS", Fonts::TITLE, 24, PALE_GOLD);
    _tfPlayerTitle->autoScale(true);
    _tfPlayerTitle->hAlign(TextAlign::Left);
    _tfPlayerTitle->x(TEXTS_X);
    _tfPlayerTitle->y(FIRST_LINE_Y + 6);
    addChild(_tfPlayerTitle);
}

void VEndedRound::initUserZelvoPoints() {
    _tfPlayerZelvo = field(340, 18, "With " + whole(number("zelvo")) + " zelvo points scored", Fonts::ARIAL, 14, 0xFFFFFF);
    _tfPlayerZelvo->hAlign(TextAlign::Left);
    _tfPlayerZelvo->x(TEXTS_X);
    _tfPlayerZelvo->y(FIRST_LINE_Y + 80);
    addChild(_tfPlayerZelvo);
}

void VEndedRound::initFooterDescription() {
    const bool top3 = number("position") <= 3;
    _tfGeneralDescription = field(CONTENT_WIDTH, 60, top3 ? IN_TOP3_DESCRIPTION : NOT_TOP3_DESCRIPTION, Fonts::ARIAL, 16,
                                  0xFFFFFF);
    _tfGeneralDescription->x(CONTENT_X);
    _tfGeneralDescription->y(DESCRIPTION_Y);
    addChild(_tfGeneralDescription);
}

void VEndedRound::initPlayNewRoundAction() {
    auto button = std::make_shared<RedButton2Lines>();
    button->label("PLAY A NEW ROUND");
    button->x(WIDTH / 2 - 190);
    button->y(BUTTONS_Y);
    std::weak_ptr<VEndedRound> weak = weakSelf(*this);
    button->addEventListener(BaseButton::TRIGGERED, [weak] {
        // The flag is checked here as well as on the button, so a tap that still arrives after the
        // button was turned off sends nothing.
        if (const auto self = weak.lock(); self && self->_playEnabled) self->dispatchEventWith(PLAY_NEW_ROUND);
    });
    addChild(button);
    _btnPlayNewRound = button;
    // The comparison is strict: with a `round_time` of 180, 301 seconds left allow a new round and
    // 300 do not.
    _playEnabled = timeLeft() > number("round_time") + NEW_ROUND_MARGIN;
    _btnPlayNewRound->isEnabled(_playEnabled);

    _tfParticipation = field(220, 18, "", Fonts::ARIAL, 12, 0xFFFFFF, true);
    _tfParticipation->isHtmlText(true);
    _tfParticipation->text("<p><font color=\"#999999\">Participation fee:</font> " + whole(number("participation_fee")) +
                           " silver coins</p>");
    _tfParticipation->nativeFilters(
        {std::make_shared<platform::canvas::DropShadowFilter>(1, 90, 0x000000, 0.8, 2, 2)});
    // Puts the middle of the 220-wide field 90 right of the button's left edge: 73 + 90 - 110 =
    // 53.
    _tfParticipation->x(button->x() + 90 - 110);
    _tfParticipation->y(BUTTONS_Y + 58);
    addChild(_tfParticipation);
}

void VEndedRound::initOkAction() {
    auto button = std::make_shared<GoldButton>();
    button->label("OK");
    button->x(WIDTH / 2 + 10);
    button->y(BUTTONS_Y);
    std::weak_ptr<VEndedRound> weak = weakSelf(*this);
    button->addEventListener(BaseButton::TRIGGERED, [weak] {
        if (const auto self = weak.lock()) self->onOk();
    });
    addChild(button);
    _btnOk = button;
}

void VEndedRound::onOk() { dispatchEventWith(CLOSE); }

// A smaller place is a better one. In a later round that began with a best of 12, a place of 8
// with `best_position` 8 shows "#8 (+4)" as the new ranking. A place of 15 against a best of 8
// shows the round's ranking and adds the best one below. In other cases, such as a first round or
// an unchanged best place, the texts stay as built.
void VEndedRound::checkPosition() {
    // The flag may come as a JSON boolean or as a number; a missing one counts as false.
    const bool second = pj::isSet(_data, "isSecondRound") && _data["isSecondRound"].is_boolean()
                            ? _data["isSecondRound"].get<bool>()
                            : number("isSecondRound") != 0;
    const double position = number("position");
    const double best = number("best_position");
    const double gain = number("start_round_best_position") - position;
    if (second && position <= best && gain > 0) {
        _tfPlace->text("#" + whole(position) + " (+" + whole(gain) + ")");
        _tfPlayerTitle->text("YOUR NEW RANKING IS");
    } else if (second && position > best) {
        _tfPlayerTitle->text("IN THIS ROUND YOUR RANKING IS");
        _tfBest = field(CONTENT_WIDTH, 22, "Your best ranking is #" + whole(best), Fonts::ARIAL, 16, 0xFFFFFF);
        _tfBest->x(CONTENT_X);
        _tfBest->y(_secondLineY + 6);
        addChild(_tfBest);
        addLine(_secondLineY + 35);
        // Makes room for the best-ranking text and the extra line under it.
        _tfGeneralDescription->y(DESCRIPTION_MOVED_Y);
    }
}

double VEndedRound::timeLeft() const { return number("time_left"); }

// The countdown starts before the button is made, hence the null check; initPlayNewRoundAction
// then sets the flag afresh from the time left.
void VEndedRound::playNewRoundEnabled(bool on) {
    _playEnabled = on;
    if (_btnPlayNewRound) _btnPlayNewRound->isEnabled(on);
}

// Does nothing once a timer exists, even a stopped one, so a finished countdown is not started
// again. The view owns the timer, so the listener holds the view weakly; a strong pointer would
// keep both alive in a cycle.
void VEndedRound::startTimer() {
    if (_timer) return;
    _timer = std::make_shared<platform::core::Timer>(1000);
    std::weak_ptr<VEndedRound> weak = weakSelf(*this);
    _tickListener = _timer->addEventListener(platform::core::Timer::TIMER, [weak] {
        const auto self = weak.lock();
        if (self && !self->disposed()) self->onTimerTick();
    });
    _timer->start();
}

void VEndedRound::stopTimer() {
    if (!_timer) return;
    _timer->removeEventListener(_tickListener);
    _timer->stop();
    _tickListener = 0;
}

void VEndedRound::onTimerTick() {
    const double left = timeLeft() - 1;
    // Written back first, because timeLeftText and the next tick read the time from `_data`.
    _data["time_left"] = left;
    // A tick only turns the button off, never on again, so a button the controller has disabled
    // stays disabled.
    if (left <= number("round_time") + NEW_ROUND_MARGIN) playNewRoundEnabled(false);
    // Zero is still shown; the tick that reaches -1 stops the timer and leaves the text as it was.
    if (left < 0) {
        stopTimer();
        return;
    }
    if (_tfDescription)
        _tfDescription->text(dateText() + " <font color=\"#eb0008\"><b>" + timeLeftText() + " left</b></font>");
}

// Centred in the window: (526 - 417) / 2 = 54.5 from the left. Without the image no line is drawn.
void VEndedRound::addLine(double y) {
    auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE);
    if (!line) return;
    line->width(LINE_WIDTH);
    line->x((WIDTH - LINE_WIDTH) / 2);
    line->y(y);
    line->touchable(false);
    addChild(line);
}

std::shared_ptr<GpuTextField> VEndedRound::field(double width, double height, const std::string& text,
                                                 const std::string& font, double size, std::uint32_t color, bool bold) {
    auto f = std::make_shared<GpuTextField>(width, height, text, font, size, color, bold);
    f->touchable(false);
    return f;
}

// A NaN or infinite value gives the fallback too, so the comparisons of places and times work on
// finite numbers as long as the fallback is one.
double VEndedRound::number(const char* key, double fallback) const {
    const double value = pj::readNumber(_data, key, fallback);
    return std::isfinite(value) ? value : fallback;
}

// The timer goes first so that no tick writes to a field being released. The buttons lose their
// listeners while the pointers to them are still held, and the base class is disposed last.
void VEndedRound::dispose() {
    stopTimer();
    _timer.reset();
    _cube.reset();
    _tfTitle.reset();
    _tfDescription.reset();
    _tfPlayerTitle.reset();
    _tfPlace.reset();
    _tfPlayerZelvo.reset();
    _tfGeneralDescription.reset();
    _tfParticipation.reset();
    _tfBest.reset();
    if (_btnPlayNewRound) _btnPlayNewRound->removeEventListeners();
    if (_btnOk) _btnOk->removeEventListeners();
    _btnPlayNewRound.reset();
    _btnOk.reset();
    _avatar.reset();
    MediumNextWindowView::dispose();
}

}  // namespace zelvo
