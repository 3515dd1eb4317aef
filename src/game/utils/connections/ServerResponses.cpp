/*
 * Turns a command name and its answer into a handler run and an event. One table, shared by all
 * instances, gives each command a factory, and both the answer path and the status path take their
 * handler from it through `handlerFor`. The answer path fills the handler with the sender's
 * context, then the envelope, and only then announces it, so listeners meet a handler that has
 * already done its work. Error answers take a separate path that makes no handler and dispatches
 * no event, just a log record and a window.
 */
#include "utils/connections/ServerResponses.h"

#include <algorithm>
#include <unordered_map>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/connections/Log.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/Daily.h"
#include "utils/connections/serverBridges/LoadFriendResumeChain.h"
#include "utils/connections/serverBridges/MusicsOff.h"
#include "utils/connections/serverBridges/MusicsOn.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/connections/serverBridges/ResponseChakrasByIdForNewChakra.h"
#include "utils/connections/serverBridges/ResponseChakrasCurrent.h"
#include "utils/connections/serverBridges/ResponseChakrasOpened.h"
#include "utils/connections/serverBridges/ResponseOpponents.h"
#include "utils/connections/serverBridges/ResponseTransactionAccept.h"
#include "utils/connections/serverBridges/ResponseUserChains.h"
#include "utils/connections/serverBridges/ResponseUserInfo.h"
#include "utils/connections/serverBridges/ResponseVadar.h"
#include "utils/connections/serverBridges/ScoresAllTime.h"
#include "utils/connections/serverBridges/ScoresDaily.h"
#include "utils/connections/serverBridges/ScoresFriends.h"
#include "utils/connections/serverBridges/ScoresWeekly.h"
#include "utils/connections/serverBridges/SendAmuletResponse.h"
#include "utils/connections/serverBridges/SoundsOff.h"
#include "utils/connections/serverBridges/SoundsOn.h"
#include "utils/connections/serverBridges/StoresAmuletActivate.h"
#include "utils/connections/serverBridges/StoresAmuletDeactivate.h"
#include "utils/connections/serverBridges/StoresBuyPackage.h"
#include "utils/connections/serverBridges/StoresResponse.h"
#include "utils/connections/serverBridges/StoresSilverResponse.h"

namespace zelvo {

namespace {

// Makes a factory rather than an object, so the table holds no handler and each call yields a new
// one; the context of one request therefore can't show up in another.
template <class H>
ServerResponses::Kind kind() {
    return [] { return std::make_shared<H>(); };
}

// Built on the first call and then kept for the whole run. It is returned by non-const reference
// because the replacing `kind` writes to it. Commands such as SEND_SILVER, ASK_SILVER and LOG have
// no row and so fall back to the base handler.
std::unordered_map<std::string, ServerResponses::Kind>& kinds() {
    using R = ServerRequest;
    static std::unordered_map<std::string, ServerResponses::Kind> table{
        {R::USER_BY_ID, kind<ResponseUserInfo>()},
        {R::CHAKRAS, kind<ResponseChakras>()},
        {R::CHAKRAS_CURRENT, kind<ResponseChakrasCurrent>()},
        {R::CHAKRAS_OPENED, kind<ResponseChakrasOpened>()},
        {R::CHAKRAS_BY_ID_FOR_NEW_CHAKRA, kind<ResponseChakrasByIdForNewChakra>()},
        {R::TRANSACTION_GIFT_ACCEPT, kind<ResponseTransactionAccept>()},
        {R::USER_CHAINS, kind<ResponseUserChains>()},
        {R::LOAD_FRIEND_RESUME_CHAIN, kind<LoadFriendResumeChain>()},
        {R::OPONENTS, kind<ResponseOpponents>()},
        {R::SEND_GIFT_AMULET, kind<SendAmuletResponse>()},
        {R::SCORES_DAILY, kind<ScoresDaily>()},
        {R::SCORES_WEEKLY, kind<ScoresWeekly>()},
        {R::SCORES_ALL_TIME, kind<ScoresAllTime>()},
        {R::SCORES_FRIENDS, kind<ScoresFriends>()},
        {R::STORES, kind<StoresResponse>()},
        {R::STORE_SILVER, kind<StoresSilverResponse>()},
        {R::BUY_PACKAGE, kind<StoresBuyPackage>()},
        {R::STORES_AMULET_ACTIVATE, kind<StoresAmuletActivate>()},
        {R::STORES_AMULET_DEACTIVATE, kind<StoresAmuletDeactivate>()},
        {R::SOUND_OFF, kind<SoundsOff>()},
        {R::SOUND_ON, kind<SoundsOn>()},
        {R::MUSIC_OFF, kind<MusicsOff>()},
        {R::MUSIC_ON, kind<MusicsOn>()},
        {R::VADAR, kind<ResponseVadar>()},
        {R::DAILY, kind<Daily>()},
    };
    return table;
}

}  // namespace

std::shared_ptr<BaseResponse> ServerResponses::handlerFor(const std::string& command) {
    const auto& table = kinds();
    const auto it = table.find(command);
    // The second test covers a row whose factory was replaced by an empty one: calling an empty
    // std::function would throw.
    if (it == table.end() || !it->second) return std::make_shared<BaseResponse>();
    return it->second();
}

// After the swap `replacement` holds the former factory, so passing the returned value back in
// restores the earlier behaviour. For a command without a row, `operator[]` first adds an empty
// one: replacing LOG returns an empty Kind, and putting that back leaves a row that `handlerFor`
// and `commands` both treat as absent.
ServerResponses::Kind ServerResponses::kind(const std::string& command, Kind replacement) {
    Kind& entry = kinds()[command];
    std::swap(entry, replacement);
    return replacement;
}

std::vector<std::string> ServerResponses::commands() {
    std::vector<std::string> names;
    for (const auto& [command, make] : kinds())
        if (make) names.push_back(command);
    // The unordered map gives no fixed order, so the sort is what makes the list the same each
    // time.
    std::sort(names.begin(), names.end());
    return names;
}

std::shared_ptr<BaseResponse> ServerResponses::parsResponse(const std::string& command, const ResponseEnvelope& envelope,
                                                           const std::any& context) {
    std::shared_ptr<BaseResponse> handler = handlerFor(command);
    // The context goes in before the answer, so that it is already there when the handler works on
    // the envelope.
    handler->context(context);
    handler->takeAnswer(envelope);
    // Listeners get the same object that the caller gets back, not a second handler.
    dispatchEventWith(command, false, handler);
    return handler;
}

// This handler is dropped on return. Whatever `userHeader` keeps in its own members doesn't reach
// the handler that `parsResponse` makes for the same command; only state written elsewhere lasts.
void ServerResponses::parsStatusEvent(const std::string& command, int status, const std::any& context) {
    std::shared_ptr<BaseResponse> handler = handlerFor(command);
    handler->context(context);
    handler->userHeader(status);
}

void ServerResponses::parsError(const std::string& type, const platform::json::Json& response) {
    using platform::json::Json;
    // Logged ahead of the window and outside its condition, so the record goes out even when there
    // is no popup controller.
    Log::sendLogToServer(Log::CATEGORY_SERVER_RESPONSE, Json{{"message", type}, {"response", response}},
                         Log::TYPE_RESPONSE, 5);
    if (const auto popups = GameMain::main()->popupWindows())
        popups->createPopub(PopupWindowsController::ERROR_POPUP, Json{{"message", ERROR_MESSAGE}});
}

// Only null counts as no error: an `error` holding false or an empty text still marks the answer
// as failed.
bool ServerResponses::isErrorAnswer(const ResponseEnvelope& envelope) {
    return !envelope.error().is_null() || !envelope.errors().is_null();
}

// Gives no callbacks, so the answer reaches the game only through the USER_CHAINS row,
// `ResponseUserChains`, and the listeners of that event.
void ServerResponses::inviteToChainResponse(std::int32_t userId) {
    ServerRequest().newRequest(ServerRequest::USER_CHAINS, platform::json::Json{{"id", userId}});
}

}  // namespace zelvo
