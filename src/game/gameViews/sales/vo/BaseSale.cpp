/*
 * Fills a sale from a server record and keeps its time. activate() stores the starting moment, and
 * time_left() works out the rest from the wall clock at each call, so no timer runs here.
 */
#include "gameViews/sales/vo/BaseSale.h"

#include <cmath>

#include "platform/core/Runtime.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

namespace pj = platform::json;

void BaseSale::parseServerResponse(const Json& record) {
    if (record.is_object()) {
        if (pj::isSet(record, "id")) id_ = pj::readInt(record, "id");
        if (pj::isSet(record, "name")) name_ = pj::readText(record, "name");
        if (pj::isSet(record, "image")) image_url_ = pj::readText(record, "image");
        if (pj::isSet(record, "background")) background_url_ = pj::readText(record, "background");
        if (pj::isSet(record, "icon")) icon_url_ = pj::readText(record, "icon");
        if (pj::isSet(record, "limited")) limited_ = pj::readInt(record, "limited");
        if (const Json* package = pj::find(record, "package"); package && package->is_object())
            store_package_ = std::make_shared<StorePackage>(*package);
    }
    Vo::parseServerResponse(record);
}

double BaseSale::now() {
    const auto* runtime = platform::core::Runtime::current();
    return runtime ? runtime->wallSeconds() : 0;
}

// A sale of 3600 seconds activated at 1000 has 3598 left at 1001.5, as 3598.5 is rounded down. At
// 4700 the difference is -100 and the result is 0.
std::int32_t BaseSale::time_left() const {
    if (!isActive_) return limited_;
    // A hair over the difference, so that a whole second that the clock's fractions write as
    // 3598.9999... still counts as the second it is.
    const double left = std::floor(activationTime_ + limited_ - now() + 1e-6);
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

void BaseSale::activate() {
    if (isActive_) return;
    activationTime_ = now();
    isActive_ = true;
}

}  // namespace zelvo
