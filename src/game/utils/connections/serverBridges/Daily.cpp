/*
 * Turns a start bonus record into the matching bonus object, publishes it in the static model and
 * then reports its silver. Both happen only after a known kind was found, so a rejected record
 * leaves the model as it was.
 */
#include "utils/connections/serverBridges/Daily.h"

#include <memory>

#include "storage/vo/IgnoredRecord.h"
#include "utils/Facebook/events/SilverEvent.h"
#include "utils/globals/DailyBonusVO.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/WelcomeBonusVO.h"

namespace zelvo {

namespace pj = platform::json;

void Daily::parseResponse(const Json& bonus) {
    if (bonus.is_null()) return;
    if (!bonus.is_object()) {
        logIgnoredRecord("start bonus that is no record", bonus);
        return;
    }
    // The copy lets the default kind be written in, so the bonus object sees it too: {"total":
    // 500} is built as a daily bonus with "name_bonus" set to "daily".
    Json record = bonus;
    if (!pj::isSet(record, "name_bonus")) record["name_bonus"] = DAILY;
    const std::string kind = pj::readText(record, "name_bonus");
    std::shared_ptr<BonusVO> built;
    if (kind == WELCOME)
        built = std::make_shared<WelcomeBonusVO>(record);
    else if (kind == DAILY)
        built = std::make_shared<DailyBonusVO>(record);
    if (!built) {
        logIgnoredRecord("start bonus of an unknown kind", bonus);
        return;
    }
    MainServerVars::start_bonus(built);
    SilverEvent().setCollected(pj::readInt(record, "total")).setAction(SilverEvent::COLLECTED).exec();
}

}  // namespace zelvo
