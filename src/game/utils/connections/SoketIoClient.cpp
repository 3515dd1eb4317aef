/*
 * Keeps one socket.io client connected and routes its events to handlers. The constructor makes
 * the client, starts the first attempt and registers the listeners; from then on errors and closes
 * lead through a single timer to another attempt on the same client. Events of registered names
 * pass into a common dispatcher, which checks the payload, answers the channel test, applies the
 * enable flag and then builds a handler from the registry. The enable flag and the transport
 * factory are shared by all instances, while the connection state belongs to each one.
 */
#include "utils/connections/SoketIoClient.h"

#include <algorithm>
#include <array>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "utils/connections/Log.h"
#include "utils/connections/SocketBriges/BigWin.h"
#include "utils/connections/SocketBriges/ChainFailWaitingRequest.h"
#include "utils/connections/SocketBriges/ChainResponse.h"
#include "utils/connections/SocketBriges/ChainResume.h"
#include "utils/connections/SocketBriges/ChainZelvoPoints.h"
#include "utils/connections/SocketBriges/ChakraOpen.h"
#include "utils/connections/SocketBriges/ChangeAmuletResponse.h"
#include "utils/connections/SocketBriges/ChangeGoodZelvoAmulet.h"
#include "utils/connections/SocketBriges/ChatMessage.h"
#include "utils/connections/SocketBriges/CloseChain.h"
#include "utils/connections/SocketBriges/InviteToChainRequest.h"
#include "utils/connections/SocketBriges/NewTopTree.h"
#include "utils/connections/SocketBriges/RequestSilverResponse.h"
#include "utils/connections/SocketBriges/RoundEnded.h"
#include "utils/connections/SocketBriges/ScoreBoardPosition.h"
#include "utils/connections/SocketBriges/TakeSilverResponse.h"
#include "utils/connections/SocketBriges/TournamentEnd.h"
#include "utils/connections/SocketBriges/UserChainOff.h"
#include "utils/connections/SocketBriges/UserChainOn.h"
#include "utils/connections/SocketBriges/UserInfoResponse.h"
#include "utils/connections/SocketBriges/UserJoinedTournament.h"
#include "utils/connections/SocketBriges/UserOffline.h"
#include "utils/connections/SocketBriges/UserOnline.h"
#include "utils/connections/SocketBriges/UserTournamentChangeRanking.h"
#include "utils/connections/SocketBriges/ZelvoBalanceChange.h"
#include "utils/connections/SocketBriges/ZelvoReelWin.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Gives a factory rather than a handler, so each event gets a new H and no handler state carries
// over to the next one.
template <class H>
SoketIoClient::Handler kind() {
    return [] { return std::make_shared<H>(); };
}

// The events whose payload nobody reads: they are handled whatever their argument.
constexpr std::array<const char*, 4> kWithoutPayload = {"init_id", "chain_fail_waiting", "close_chain",
                                                        "reload_by_tournament"};

bool readsPayload(const std::string& name) {
    return std::none_of(kWithoutPayload.begin(), kWithoutPayload.end(), [&](const char* n) { return name == n; });
}

using Live = platform::net::SocketIoClient;
// Reports after which a connection that is not up tries again.
const char* const kConnectionReports[] = {Live::IO_ERROR, Live::SECURITY_ERROR, Live::CONNECT_ERROR,
                                          Live::DISCONNECT};

SoketIoClient::TransportFactory& transportFactory() {
    static SoketIoClient::TransportFactory factory;
    return factory;
}

}  // namespace

bool SoketIoClient::_isEnable = true;

// Built once, at first use. The two entries with an empty handler must stay in the table:
// connect() listens only for names listed here, so without them the dispatcher would not receive
// those events.
const SoketIoClient::Registry& SoketIoClient::registry() {
    // The events without a handler here are answered by the connection itself.
    static const Registry table{
        {INIT_ID, kind<UserInfoResponse>()},
        {"chain_response", kind<ChainResponse>()},
        {"invite_to_chain_request", kind<InviteToChainRequest>()},
        {"chain_fail_waiting", kind<ChainFailWaitingRequest>()},
        {"close_chain", kind<CloseChain>()},
        {ChatMessage::NAME, kind<ChatMessage>()},
        {CHANNEL_TEST, {}},  // answered by the connection itself
        {UserOnline::NAME, kind<UserOnline>()},
        {ScoreBoardPosition::NAME, kind<ScoreBoardPosition>()},
        {RELOAD_BY_TOURNAMENT, {}},  // handled by the connection itself
        {UserJoinedTournament::NAME, kind<UserJoinedTournament>()},
        {UserTournamentChangeRanking::NAME, kind<UserTournamentChangeRanking>()},
        {RoundEnded::NAME, kind<RoundEnded>()},
        {TournamentEnd::NAME, kind<TournamentEnd>()},
        {UserOffline::NAME, kind<UserOffline>()},
        {"in_chain", kind<UserChainOn>()},
        {"off_chain", kind<UserChainOff>()},
        {"close_chain_request", kind<UserChainOff>()},
        {"chain_zelvo_point", kind<ChainZelvoPoints>()},
        {"resume_chain", kind<ChainResume>()},
        {ZelvoBalanceChange::NAME, kind<ZelvoBalanceChange>()},
        {ZelvoReelWin::NAME, kind<ZelvoReelWin>()},
        {BigWin::NAME, kind<BigWin>()},
        {ChakraOpen::NAME, kind<ChakraOpen>()},
        {ChangeAmuletResponse::NAME, kind<ChangeAmuletResponse>()},
        {ChangeGoodZelvoAmulet::NAME, kind<ChangeGoodZelvoAmulet>()},
        {NewTopTree::NAME, kind<NewTopTree>()},
        {TakeSilverResponse::NAME, kind<TakeSilverResponse>()},
        {RequestSilverResponse::NAME, kind<RequestSilverResponse>()},
    };
    return table;
}

// After the swap `factory` holds the earlier one, so a caller can put it back later.
SoketIoClient::TransportFactory SoketIoClient::liveTransport(TransportFactory factory) {
    std::swap(transportFactory(), factory);
    return factory;
}

SoketIoClient::SoketIoClient(const std::string& host, std::int32_t port) : ConnactionMain(host, port) {
    SoketIoConnect();
}

// The listeners capture `this`, and the client can outlive this object through the pointer handed
// out by socket(). They are removed before the close, so a close report cannot start a retry on an
// object being destroyed.
SoketIoClient::~SoketIoClient() {
    if (_socket) {
        for (auto id : listeners_) _socket->removeEventListener(id);
        _socket->close();
    }
}

bool SoketIoClient::isEnable() { return _isEnable; }
void SoketIoClient::isEnable(bool value) { _isEnable = value; }

void SoketIoClient::SoketIoConnect() {
    if (!_socket) {
        const std::string address = _host() + ":" + std::to_string(_port());
        auto& factory = transportFactory();
        // The factory is consulted only when the client is made; later attempts reuse the client
        // together with its listeners.
        _socket = std::make_shared<Live>(address, platform::net::SocketIoOptions{}, factory ? factory() : nullptr);
    }
    _socket->connect();
    connect();
}

void SoketIoClient::connect() {
    if (_init) return;
    _init = true;
    // A waiting retry is cancelled, or it would start another attempt on a connection that is
    // already up.
    listeners_.push_back(_socket->addEventListener(Live::CONNECT, [this](platform::core::Event&) {
        mConnected = true;
        retry_.cancel();
    }));
    for (const char* report : kConnectionReports) {
        listeners_.push_back(_socket->addEventListener(report, [this](platform::core::Event&) {
            if (!mConnected) retryLater();
        }));
    }
    listeners_.push_back(_socket->addEventListener(Live::CLOSE, [this](platform::core::Event&) {
        mConnected = false;
        retryLater();
    }));
    for (const auto& [name, handler] : registry()) {
        listeners_.push_back(_socket->addEventListener(name, [this, name = name](platform::core::Event& e) {
            // An event that yields no Json data is dispatched with a null argument.
            const Json* args = e.dataAs<Json>();
            onEvent(name, args ? *args : Json());
        }));
    }
}

void SoketIoClient::retryLater() {
    // Several reports can follow one failure: if an I/O error comes at 0 ms and a disconnect at
    // 200 ms, the second returns here and the attempt still starts at 1,000 ms.
    if (retry_.pending()) return;
    retry_ = platform::core::TimeoutHandle(RECONNECT_DELAY_MS, [this] { SoketIoConnect(); });
}

void SoketIoClient::sendRequest(const std::string& type, const Json& obj) {
    // The object travels as one string: {"status": 1} is sent as its text, not as a nested object.
    if (_socket) _socket->emit(type, Json(pj::stringify(obj)));
}

// For example, "user_online" with [{"user_id": 7}] hands {"user_id": 7} to a new UserOnline, while
// "close_chain" with [] passes the payload check and its handler gets null.
void SoketIoClient::onEvent(const std::string& name, const Json& args) {
    // Both branches give a temporary, a copy of the first argument or null, and the reference
    // keeps it alive to the end of the function.
    const Json& first = args.is_array() && !args.empty() ? args.front() : Json();
    const bool readable = first.is_object();
    if (readsPayload(name) && !readable) {
        Log::sendLogToServer(Log::SOCKET, {{"message", "LiveEventWithoutPayload"}, {"event", name}, {"response", args}},
                             Log::TYPE_RESPONSE, 5);
        return;
    }
    // This must stay ahead of the enable flag to work in the background. The payload check comes
    // earlier still, so a test without an object is logged, not answered.
    if (name == CHANNEL_TEST) {
        answerChannelTest(first);
        return;
    }
    // Identifying the client changes no state, so it is done also in the background.
    if (!_isEnable && name != INIT_ID) return;
    if (name == RELOAD_BY_TOURNAMENT) {
        if (const auto popups = GameMain::main()->popupWindows())
            popups->createPopub(PopupWindowsController::ERROR_POPUP, Json{{"message", SESSION_TIMEOUT_MESSAGE}});
        return;
    }
    const auto entry = std::find_if(registry().begin(), registry().end(), [&](const auto& e) { return e.first == name; });
    // Calling an empty std::function would throw, so an entry without a handler ends here.
    if (entry == registry().end() || !entry->second) return;
    const auto handler = entry->second();
    handler->parseResponse(readsPayload(name) ? first : Json());
}

void SoketIoClient::answerChannelTest(const Json& payload) {
    const Json* callback = pj::find(payload, "callback");
    if (!callback || !callback->is_string()) return;
    const auto& text = callback->get_ref<const std::string&>();
    // The received text becomes the name of the event sent back, so its length is bounded: 64
    // bytes pass, 65 do not.
    if (text.empty() || text.size() > MAX_CALLBACK_LENGTH) return;
    sendRequest(text, {{"status", 1}});
}

}  // namespace zelvo
