/*
 * Fills an amulet from a server record and keeps its life time in two forms: a start and length to
 * compute with, and a one-shot timer that sends EVENT_EXPIRED. A new length from a record or
 * addTime first stops the running timer, so at most one is pending. Without a runtime no timer
 * starts and only the computed form works.
 */
#include "storage/amulet/AmuletVO.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/json/Numbers.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {

namespace pj = platform::json;

AmuletVO::AmuletVO() : time_added_(now()) {}

AmuletVO::~AmuletVO() = default;

double AmuletVO::now() {
    if (auto* rt = platform::core::Runtime::current()) return rt->wallSeconds();
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void AmuletVO::parseServerResponse(const Json& record) {
    if (!record.is_object()) return;
    if (const Json* v = pj::find(record, "small_image")) small_image_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "type_amulet")) type_ = pj::toInt(*v);
    if (const Json* v = pj::find(record, "middle_image")) middle_image_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "big_image")) big_image_ = pj::toText(*v);
    if (pj::isSet(record, "small_animations")) small_animation_ = pj::readText(record, "small_animations");
    if (pj::isSet(record, "middle_animations")) middle_animation_ = pj::readText(record, "middle_animations");
    if (pj::isSet(record, "big_animations")) big_animation_ = pj::readText(record, "big_animations");
    if (pj::isSet(record, "description")) description_ = pj::readText(record, "description");
    if (pj::isSet(record, "share_object")) {
        // The id comes from the record itself, as the base class parses only at the end; id 12
        // gives "amulet_12".
        sharingObjectId_ = "amulet_" + pj::readText(record, "id");
        sharing_object_ =
            SharingObjectManager::getInstance().getSharingObject(sharingObjectId_, *pj::find(record, "share_object"));
    }
    updateAnimated();
    if (const Json* v = pj::find(record, "timer_seconds")) {
        // Stopped even when the new value is 0, which leaves the amulet without a timer. A record
        // without the key keeps the running one.
        stopTimer();
        timer_seconds_ = pj::toInt(*v);
        if (timer_seconds_ > 0) startTimer(timer_seconds_);
    }
    BaseVO::parseServerResponse(record);
}

bool AmuletVO::isExpired(double moment) const {
    // Added at 1000.6 for 10 seconds, the amulet at 1009.9 has floor(1010.6 - 1009) = 1 left; at
    // 1010.2 it has 0 and is expired.
    if (moment == -1) moment = std::floor(now());
    return std::floor(time_added_ + timer_seconds_ - moment) <= 0;
}

std::int64_t AmuletVO::getExpireTime(double moment) const {
    // Here the current time keeps its fraction: with the same life, 1001.0 leaves 9.6 and gives 9.
    if (moment == -1) moment = now();
    const double left = std::floor(time_added_ + timer_seconds_ - moment);
    return left <= 0 ? -1 : platform::json::clampInt64(left);
}

void AmuletVO::addTime(double seconds) {
    stopTimer();
    timer_seconds_ = seconds;
    time_added_ = now();
    startTimer(seconds);
}

void AmuletVO::startTimer(double seconds) {
    if (!platform::core::Runtime::current() || !std::isfinite(seconds)) return;
    // Life times reach weeks: the delay in milliseconds needs 64 bits. A server's life of more
    // than a century is a century (the clock's sum must not overflow).
    constexpr std::int64_t kCenturyMs = 100LL * 365 * 24 * 3600 * 1000;
    // Negative seconds become 0. Thirty days are 2,592,000,000 ms, already above the 32-bit limit.
    const auto ms = std::min(platform::json::clampInt64(std::max(0.0, seconds) * 1000.0), kCenturyMs);
    timer_ = platform::core::TimeoutHandle(ms, [this] { expire(); });
}

void AmuletVO::expire() {
    // A listener may drop the last reference to this amulet, as the special amulet list does, so
    // it is held until the dispatch ends.
    auto keepAlive = weak_from_this().lock();
    // Cleared before the event, so a timer that a listener starts with addTime is not wiped.
    timer_ = {};
    dispatchEventWith(EVENT_EXPIRED, false, self<IAmulet>());
}

void AmuletVO::big_animation(std::string value) {
    big_animation_ = std::move(value);
    updateAnimated();
}
void AmuletVO::middle_animation(std::string value) {
    middle_animation_ = std::move(value);
    updateAnimated();
}
void AmuletVO::small_animation(std::string value) {
    small_animation_ = std::move(value);
    updateAnimated();
}

void AmuletVO::updateAnimated() {
    // Only ever switches the flag on; emptying the animations leaves it set.
    if (!big_animation_.empty() || !middle_animation_.empty() || !small_animation_.empty()) isAnimated_ = true;
}

}  // namespace zelvo
