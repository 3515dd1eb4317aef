// The start bonus and the viral bonus answers: a login's bonus record read by its handler and
// drawn as its window (rows, buttons, horoscope), the silver a viral bonus answer grants, and the
// received-reward window opened with the record; all on hostile records, on the state right
// after a guest login.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/bonus/view/DailyBonusView.h"
#include "gameViews/PopupWindows/bonus/view/WelcomeBonusView.h"
#include "gameViews/PopupWindows/like/LikeReceivedModel.h"
#include "gameViews/PopupWindows/like/LikeReceivedView.h"
#include "gameViews/like/LikeProgressController.h"
#include "platform/json/Json.h"
#include "support/GameWorld.h"
#include "utils/connections/ResponseEnvelope.h"
#include "utils/connections/serverBridges/Daily.h"
#include "utils/globals/BonusVO.h"
#include "utils/globals/MainServerVars.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto record = platform::json::Json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (record.is_discarded()) return 0;
    auto& world = fuzz::GameWorld::get();
    world.guestLogin();
    MainServerVars::start_bonus(nullptr);
    Daily().parseResponse(record);
    if (const auto bonus = MainServerVars::start_bonus()) {
        std::shared_ptr<WelcomeBonusView> view;
        if (bonus->name_bonus() == "welcome") view = std::make_shared<WelcomeBonusView>();
        else view = std::make_shared<DailyBonusView>();
        view->initClass(std::any(bonus));
        view->playHoroscopePreview();
        view->stopPlayingHoroscope();
        view->dispose();
    }
    if (record.is_object()) (void)LikeProgressController::grantedSilver(ResponseEnvelope(record));
    auto model = std::make_shared<LikeReceivedModel>();
    auto view = std::make_shared<LikeReceivedView>();
    model->initClass(view, std::any(record));
    view->initClass(std::any(model->getViewDataObject()), model);
    (void)model->count();
    view->dispose();
    model->dispose();
    MainServerVars::start_bonus(nullptr);
    return 0;
}
