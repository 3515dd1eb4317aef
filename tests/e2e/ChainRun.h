#pragma once
// What the end-to-end runs of co-play chains share: where the friends panel, the chain row and the
// friend popups stand on the stage, two guests who are friends of each other, the steps that bring
// their two clients into a playing chain, and reading what the stand-in's chain relay and live
// channel recorded of a player.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/DevServer.h"

#include "ClientRun.h"
#include "GatedRun.h"

namespace e2e::chain {

// The panel stands at (800, 175), its FRIENDS tab at its top-left corner. Its first row (the
// friend's, the only one online) is the window's top one, from (855, 255), 52 high; the player
// popup opens 5 px up and left of the row, with PLAY IN ZELVO CHAIN 78 px below its top. The chain
// row's block stands at (855, 175); the in-chain and waiting popups open 35 px left of and 7 px
// above it, the in-chain one with CANCEL CHAIN 192 px below its top and its close button in its
// top-right corner.
constexpr int kFriendsTabX = 854, kTabY = 202;
constexpr int kRowX = 940, kRowY = 280;
constexpr int kPlayX = 957, kPlayY = 345;
constexpr int kBlockX = 875, kBlockY = 200;
constexpr int kCancelX = 927, kCancelY = 377;
constexpr int kInChainCloseX = 1014, kInChainCloseY = 185;
// The invitation opens at the panel's corner (800, 175), 215 x 185: DECLINE and ACCEPT side by
// side, 95 px wide from 13 px in, their tops 44 px above its bottom.
constexpr int kDeclineX = 860, kAcceptX = 954, kInvitationButtonsY = 333;
// The chain-ended summary opens at the chain row's top-left corner (855, 175), its OK button
// 276 px below its top, centred on its 216 px.
constexpr int kSummaryOkX = 962, kSummaryOkY = 468;
// The in-chain popup's ASK FOR SILVER and SEND SILVER, under CANCEL CHAIN.
constexpr int kAskX = kCancelX, kAskY = 421, kSendX = kCancelX, kSendY = 455;
// The popups of silver, 215 x 205, have their button (OK, SEND SILVER, CONFIRM) 157 px below their
// top and their close button where the in-chain popup has its own. The send confirmation of the
// in-chain popup opens in its place; the partner's gift and request open at his row in the
// friends list, hidden under the chain layout, whose rows stand 52 px lower, from (855, 307).
constexpr int kConfirmX = kCancelX, kConfirmY = 342;
constexpr int kPartnerPopupButtonX = 962, kPartnerPopupButtonY = 482;
constexpr int kPartnerPopupCloseX = 1049, kPartnerPopupCloseY = 324;
// The friends panel's MORE tab, right of FRIENDS.
constexpr int kMoreTabX = 962;
// The chain row's chat button, right of the partner's name; the chat's bubble above the row.
constexpr int kChatX = 978, kChatY = 186;
constexpr int kChatBubbleX = 950, kChatBubbleY = 185;
// The chat window at (830, 222), 220 x 300: its close button and the pin left of it at the top
// right, the one-line input and SEND at the bottom.
constexpr int kChatCloseX = 1029, kChatCloseY = 239;
constexpr int kChatPinX = 1001, kChatPinY = 241;
constexpr int kChatInputX = 912, kChatInputY = 497;
constexpr int kChatSendX = 1015, kChatSendY = 500;
constexpr Area kChatWindow{830, 222, 220, 300};
// The red spin button.
constexpr int kSpinX = 880, kSpinY = 650;
// The countdown under the hourglass, left of the waiting blocks.
constexpr Area kCountdown{812, 205, 36, 16};
// The waiting popup's countdown, under its hourglass (the popup at (820, 168)).
constexpr Area kWaitingCountdown{827, 330, 200, 16};
constexpr Area kPanel{800, 175, 300, 365};
// The invitation's area at the panel's corner.
constexpr Area kInvitation{800, 175, 215, 185};

// The pictures of a run, `prefix`-NAME.png in `dir`: each is removed when it is named, so that a
// picture found afterwards was taken by this run.
class RunPictures {
public:
    RunPictures(fs::path dir, std::string prefix) : dir_(std::move(dir)), prefix_(std::move(prefix)) {}
    fs::path operator()(const std::string& name) {
        all_.push_back(dir_ / (prefix_ + "-" + name + ".png"));
        fs::remove(all_.back());
        return all_.back();
    }
    const std::vector<fs::path>& all() const { return all_; }

private:
    fs::path dir_;
    std::string prefix_;
    std::vector<fs::path> all_;
};

// A step's condition on another client: its current run's trace showed `part` `count` times.
// `client` is the run's client, set before the runs start.
inline std::function<bool()> showsIn(GatedClient* const& client, std::string part, std::size_t count = 1) {
    return [&client, part = std::move(part), count] { return client->shows(part, count); };
}

// A spin answer that brings the chain partner `chainZelvo` points (null: none) and wins nothing:
// no scatter, no bonus symbol, and the first two drums share no symbol, so no line pays. Such a
// spin ends within five seconds, without a win presentation.
inline Json noWinSpin(const Json& chainZelvo) {
    return {{"fistLine", {2, 3, 4, 5, 6}}, {"secondLine", {7, 8, 9, 2, 3}}, {"thirdLine", {4, 5, 6, 7, 8}},
            {"chainZelvo", chainZelvo}};
}

// The live sessions of the player, while he is connected.
inline std::set<std::string> sessionsOf(testsupport::DevServer& server, int userId) {
    std::set<std::string> sids;
    const Json live = server.control("GET", "game/live");
    for (const auto& client : live["clients"])
        if (client["user_id"] == userId) sids.insert(client["sid"].get<std::string>());
    return sids;
}

// Whether the player is identified on the live channel.
inline bool identified(testsupport::DevServer& server, int userId) { return !sessionsOf(server, userId).empty(); }

// The payloads of the live events of that name the sessions sent, oldest first.
inline std::vector<Json> sentBy(testsupport::DevServer& server, const std::set<std::string>& sids,
                                const std::string& name) {
    std::vector<Json> out;
    const Json events = server.control("GET", "live/events?name=" + name);
    for (const auto& e : events) {
        if (!sids.count(e["sid"].get<std::string>())) continue;
        const auto& args = e["args"];
        if (!args.is_array() || args.empty()) continue;
        out.push_back(args[0].is_string() ? Json::parse(args[0].get<std::string>()) : args[0]);
    }
    return out;
}

// What the chain relay sent of that name from one player to another (from 0: its own answers),
// oldest first: the payloads.
inline std::vector<Json> relayed(testsupport::DevServer& server, const std::string& name, int from, int to) {
    std::vector<Json> out;
    const Json chains = server.control("GET", "game/chains");
    for (const auto& r : chains["relayed"])
        if (r["name"] == name && r["from"] == from && r["to"] == to) out.push_back(r["payload"]);
    return out;
}

// Two guests past the tutorial (no hint over the panel or the spin button), friends of each other,
// whose logins bring no start bonus; each with the settings file of his own device.
struct FriendGuests {
    FriendGuests(testsupport::DevServer& server, const fs::path& dir, const std::string& prefix) {
        withoutStartBonus(server);
        for (auto* guest : {&a, &b}) {
            guest->device = freshDeviceId();
            guest->id = server.control("POST", "game/record",
                                       Json{{"device_id", guest->device}, {"fields", {{"tutorial_step", 2}}}})["id"];
        }
        server.control("POST", "game/friends", Json{{"user_id", a.id}, {"friends", {b.id}}});
        server.control("POST", "game/friends", Json{{"user_id", b.id}, {"friends", {a.id}}});
        a.settings = writeSettings(server, dir / (prefix + "-a-settings.json"), a.device);
        b.settings = writeSettings(server, dir / (prefix + "-b-settings.json"), b.device);
    }
    struct Guest {
        int id = 0;
        std::string device;
        fs::path settings;
    };
    Guest a, b;
};

// The pictures taken on the way into a playing chain; an empty path takes none.
struct IntoChainPictures {
    fs::path bStart, aStart, aPlayer, aWaiting, aWaitPopup, aWaitPopupLater, bInvitation, aPlaying, bPlaying;
};

// The first steps of two friends' runs, up to a chain that plays: B starts and comes to the game
// screen; A starts once B is online there (B's row is A's first, online), taps it and PLAY IN
// ZELVO CHAIN, sees the waiting block and taps it for the waiting popup; B's invitation opens, the
// stand-in tests B's channel (as it does for an invitee) and B accepts once A's waiting popup was
// seen; both chain rows play. `clientA` and `clientB` are the runs' clients, set before they run;
// `inviteeSessions` gets B's live sessions when his channel is tested. The tests go on with their
// own steps after these (from the playing row on each side).
struct IntoChainSteps {
    std::vector<Step> a, b;
};
inline IntoChainSteps intoPlayingChain(testsupport::DevServer& server, const FriendGuests& guests,
                                       GatedClient* const& clientA, GatedClient* const& clientB,
                                       const IntoChainPictures& pictures, std::set<std::string>& inviteeSessions) {
    const auto picture = [](const fs::path& file) { return file.empty() ? std::string() : shot(file); };
    const int b = guests.b.id;
    const std::string aText = std::to_string(guests.a.id), bText = std::to_string(b);
    IntoChainSteps steps;
    steps.b = {
        Step("complete: tutorial_step_2", picture(pictures.bStart)).onlyWhen([&clientB] {
            return clientB->shows("friends panel: friends page 1");
        }),
        Step("friend popup opened: sWantToChain", "frames 24\n" + picture(pictures.bInvitation)),
        Step("friend popup opened: sWantToChain", tap(kAcceptX, kInvitationButtonsY),
             [&server, &inviteeSessions, b] {
                 inviteeSessions = sessionsOf(server, b);
                 for (const auto& sid : inviteeSessions)
                     server.control("POST", "live/emit",
                                    Json{{"name", "chan_request_response_test"},
                                         {"args", {Json{{"callback", "chan_request_response_test"}}}},
                                         {"sid", sid}});
             },
             pictures.aWaitPopupLater)
            .onlyWhen([&clientA] { return clientA->shows("friend popup opened: sWaitChain"); }),
        Step("chain row: playing " + aText, "frames 24\n" + picture(pictures.bPlaying)),
    };
    steps.a = {
        startRun([&server, &clientB, b] {
            return clientB->passed() >= 1 && clientB->shows("complete: tutorial_step_2") && identified(server, b);
        }),
        Step("complete: tutorial_step_2",
             "frames 24\n" + tap(kFriendsTabX, kTabY) + "frames 24\n" + picture(pictures.aStart) + tap(kRowX, kRowY))
            .onlyWhen([&clientA] { return clientA->shows("friends panel: friends page 1"); }),
        Step("friend popup opened: sPlayChain", picture(pictures.aPlayer) + tap(kPlayX, kPlayY)),
        Step("chain row: waiting " + bText + ", countdown 0:60", picture(pictures.aWaiting) + tap(kBlockX, kBlockY)),
        Step("friend popup opened: sWaitChain",
             "frames 24\n" + picture(pictures.aWaitPopup) + "wait 2000\n" + picture(pictures.aWaitPopupLater)),
        Step("chain row: playing " + bText, "frames 24\n" + picture(pictures.aPlaying)),
    };
    return steps;
}

}  // namespace e2e::chain
