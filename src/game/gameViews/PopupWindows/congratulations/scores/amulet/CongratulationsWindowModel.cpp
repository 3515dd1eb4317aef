/*
 * Settles which amulet an award window shows, gives it to the current player, and fills the text
 * template with place and time left. The award happens in initClass, before the view data is asked
 * for, so the view gets the same amulet the player now wears. The text is computed once per
 * getViewDataObject call and doesn't count down by itself.
 */
#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"

#include <cmath>

#include "gameViews/barrel/BarrelSounds.h"
#include "storage/GameStorage.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/PlayerStorage.h"
#include "utils/GameEnums.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/Places.h"
#include "utils/globals/Scores.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

namespace {
// A static inside a function is created on first use, so the setting can be read or written during
// start-up regardless of initialisation order.
std::string& defaultPicture() {
    static std::string url;
    return url;
}

void replaceFirst(std::string& text, const std::string& what, const std::string& with) {
    // Only the first match is replaced, and a text without it stays as it was.
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}
}  // namespace

std::string CongratulationsWindowModel::DEFAULT_AMULET_PICTURE() {
    if (!defaultPicture().empty()) return defaultPicture();
    return GameEnums::RESOURCE_PATH() + "res/amulets/amulet_33_big.png";
}
void CongratulationsWindowModel::DEFAULT_AMULET_PICTURE(std::string url) { defaultPicture() = std::move(url); }

std::string CongratulationsWindowModel::ordinal(std::int64_t number) {
    // Two digits are enough to choose the suffix: 111 leaves 11, inside the 11 to 13 exception,
    // and stays "th"; 122 leaves 22 and becomes "nd".
    const std::int64_t lastTwo = std::llabs(number) % 100;
    const std::int64_t last = lastTwo % 10;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (last == 1) suffix = "st";
        else if (last == 2) suffix = "nd";
        else if (last == 3) suffix = "rd";
    }
    return std::to_string(number) + suffix;
}

std::string CongratulationsWindowModel::description(std::int64_t place, double secondsLeft) {
    std::string text = _description;
    // Negative time counts as 0 and fractions are dropped before the unit is chosen: 3599.9
    // becomes 3599 and reads as minutes, while 3600 reads as hours.
    const double seconds = secondsLeft > 0 ? std::floor(secondsLeft) : 0;
    // The unit follows the number the countdown gives: whole hours while an hour is left, else
    // minutes while a minute is left, else seconds.
    const char* unit = seconds >= 3600 ? "hours" : seconds >= 60 ? "minutes" : "seconds";
    // The placeholder is matched together with the word "hours" after it, so number and unit
    // change as one. Editing the template must keep that exact wording.
    replaceFirst(text, "{hours} hours", TimeHelper::getTimeLeft(seconds, false) + " " + unit);
    replaceFirst(text, "{place}", ordinal(place));
    return text;
}

void CongratulationsWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    BaseWindowModel::initClass(view, obj);
    // The base setup runs on every call, but the amulet is chosen and awarded only on the first.
    if (initialised_) return;
    initialised_ = true;
    mWidth = WINDOW_WIDTH;
    mHeight = WINDOW_HEIGHT;
    // Data of another type, or with a null amulet, leads to the default built below.
    if (const auto* data = std::any_cast<Data>(&obj); data && data->amulet) amulet_ = data->amulet;
    if (!amulet_) {
        auto fallback = std::make_shared<AmuletVO>();
        fallback->name(DEFAULT_NAME);
        fallback->type(AmuletVO::TYPE_GOOD_ZELVO);
        fallback->timer_seconds(DEFAULT_TIMER_SECONDS);
        fallback->big_image(DEFAULT_AMULET_PICTURE());
        amulet_ = fallback;
    }
    const auto& player = GameStorage::getInstance().playerStorage()->current();
    // With no current player or no resources the award is skipped, and the window still has an
    // amulet to show.
    if (const auto resources = player ? player->resources() : nullptr) {
        resources->good_zelvo_amulet(amulet_);
        resources->changeAmulet(amulet_);
    }
}

std::any CongratulationsWindowModel::getViewDataObject() const {
    const auto& places = MainServerVars::scores().places();
    // With no places loaded the place is taken as 0.
    const std::int64_t place = places ? places->by_day() : 0;
    const double left = amulet_ ? static_cast<double>(amulet_->getExpireTime()) : 0;
    return ViewData{description(place, left), amulet_};
}

void CongratulationsWindowModel::afterShow() {
    BaseWindowModel::afterShow();
    barrel_sounds::play(EmbdedSounds::AWARD);
}

void CongratulationsWindowModel::dispose() {
    amulet_.reset();
    BaseWindowModel::dispose();
}

}  // namespace zelvo
