// The built client, headless, against the stand-in server, as a guest whose friend, a live peer,
// sends him 50 silver through the stand-in's "silvers/send": the gift popup opens at the friend's
// row and OK counts the silver up by 50; the stand-in sends the same gift again and OK on the second
// popup adds nothing; the friend asks for silver ("silvers/request"): the request popup, whose
// button opens the confirmation in its place, and CONFIRM sends 50 back.
//
// The pictures (tests/e2e/silver-*.png) stay in the build folder for a person to look at.

#include <gtest/gtest.h>

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "GatedRun.h"
#include "LivePeer.h"

namespace {

using namespace e2e;
using testsupport::DevServer;

// The friend's row, the only one online, is the window's top one from (855, 255); a popup opened
// by a live event stands at the row's corner, its button (189 x 34) 157 px below its top.
constexpr int kFriendsTabX = 854, kTabY = 202;
constexpr int kButtonX = 855 + 13 + 94, kButtonY = 255 + 157 + 17;


// The body of a request to the stand-in's game routes (a form POST when `form` is given).
std::string fetch(const std::string& url, const std::string& form = {}) {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, 10000L);
    if (!form.empty()) curl_easy_setopt(curl.get(), CURLOPT_COPYPOSTFIELDS, form.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(
        curl.get(), CURLOPT_WRITEFUNCTION, +[](char* p, size_t, size_t n, void* out) {
            static_cast<std::string*>(out)->append(p, n);
            return n;
        });
    EXPECT_EQ(curl_easy_perform(curl.get()), CURLE_OK) << url;
    return body;
}

// The gift accepts the client sent, answered, oldest first.
std::vector<Json> acceptsOf(DevServer& server) { return answeredRequests(server, "/transactions/accept/"); }

TEST(SilverGiftE2e, AGiftFromAFriendIsAcceptedOnceAndHisRequestLeadsToTheConfirmation) {
    DevServer& server = DevServer::shared();
    server.reset();
    withoutStartBonus(server);
    const std::string device = freshDeviceId(), friendDevice = freshDeviceId();
    const int me = server.control("POST", "game/record", Json{{"device_id", device}, {"fields", {{"tutorial_step", 2}}}})["id"];
    const int friendId = server.control("POST", "game/record", Json{{"device_id", friendDevice}, {"fields", Json::object()}})["id"];
    server.control("POST", "game/friends", Json{{"user_id", me}, {"friends", {friendId}}});
    // The friend's own access token, as his client's login gets it.
    const Json login = Json::parse(fetch(server.url("/users/login"), "platform=android&device_id=" + friendDevice));
    const std::string friendToken = login["data"]["flash_vars"]["auth_key"].get<std::string>();
    const auto friendGets = [&](const std::string& path) {
        return Json::parse(fetch(server.url(path) + "?access_token=" + friendToken + "&to_user_id=" + std::to_string(me) +
                                 "&silver=50"));
    };
    LivePeer peer(server, friendId, {});

    const fs::path dir = outputDir();
    const fs::path settings = writeSettings(server, dir / "silver-settings.json", device);
    const fs::path trace = dir / "silver-trace.txt";
    const auto picture = [&dir](const std::string& name) { return dir / ("silver-" + name + ".png"); };
    const fs::path gift = picture("gift"), counted = picture("gift-counted"), again = picture("gift-again"),
                   request = picture("request"), confirm = picture("confirm"), sent = picture("sent");
    for (const auto& f : {trace, gift, counted, again, request, confirm, sent}) fs::remove(f);

    const std::string friendText = std::to_string(friendId);
    int friendBefore = 0, mineBefore = 0, transaction = 0;
    Json resent;
    const std::vector<Step> steps = {
        Step("complete: tutorial_step_2", "",
             [&] {
                 EXPECT_TRUE(waitForTrace(trace, "friends panel: friends page 1", std::chrono::seconds(60)));
                 ASSERT_TRUE(peer.connect()) << "the friend's live client";
             }),
        Step("friends panel: friends online " + friendText, "frames 24\n" + tap(kFriendsTabX, kTabY) + "frames 24\n",
             [&] {
                 friendBefore = silverOf(server, friendId);
                 mineBefore = silverOf(server, me);
                 EXPECT_EQ(friendGets("/silvers/send"), (Json{{"data", Json::object()}}));
             }),
        // 1. The gift at the friend's row; OK, and the silver counts up.
        Step("friend popup opened: sSentSilverYou", "frames 24\n" + shot(gift) + tap(kButtonX, kButtonY)),
        Step("friend popup closed", "frames 60\n" + shot(counted),
             [&] {
                 const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
                 while (acceptsOf(server).empty() && std::chrono::steady_clock::now() < end) peer.serve(100);
                 resent = server.control("POST", "game/silver-again", Json{{"user_id", me}});
             }),
        // 2. The same gift again: OK adds nothing and sends nothing.
        Step("friend popup opened: sSentSilverYou", "frames 24\n" + shot(again) + tap(kButtonX, kButtonY), {}, {}, 2),
        Step("friend popup closed", "frames 24\n", [&] { friendGets("/silvers/request"); }, {}, 2),
        // 3. The request: its button opens the confirmation in its place; CONFIRM.
        Step("friend popup opened: sAskedYouForSilverController", "frames 24\n" + shot(request) + tap(kButtonX, kButtonY)),
        Step("friend popup opened: sSendSilverToController", "frames 24\n" + shot(confirm) + tap(kButtonX, kButtonY)),
        Step("friend popup closed", "frames 24\n" + shot(sent), {}, {}, 4),
    };
    runSteps(dir, "silver", settings, trace, steps, [&] { peer.serve(100); });

    // The friend paid 50 for his gift (the client's 50 wait among his gifts until he accepts
    // them); the client accepted the gift once, though it came twice, and paid 50 back.
    EXPECT_EQ(resent["clients"], 1);
    const auto accepts = acceptsOf(server);
    ASSERT_EQ(accepts.size(), 1u);
    transaction = resent["payload"]["transaction_id"].get<int>();
    EXPECT_EQ(accepts[0]["path"], "/transactions/accept/" + std::to_string(transaction));
    server.waitForRequests("/silvers/send", 2, "answered", std::chrono::seconds(30));
    EXPECT_EQ(silverOf(server, me), mineBefore + 50 - 50);
    EXPECT_EQ(silverOf(server, friendId), friendBefore - 50);
    for (const auto& f : {gift, counted, again, request, confirm, sent}) EXPECT_TRUE(readPng(f)) << "no picture at " << f;
}

}  // namespace
