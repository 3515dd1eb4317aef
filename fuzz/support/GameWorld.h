#pragma once
// The client's state model for the game's fuzz targets, made once per program: the runtime on
// the virtual clock, the application object and a game screen, the HTTP routes on a scripted
// transport, the live connection's sender stand-in, and the player of a guest login. Each input
// starts from the state right after that login (`guestLogin`), so that a run depends on its input
// only as far as the game keeps no other state between answers.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "Zelvo.h"
#include "game/utils/connections/FakeTransport.h"
#include "gameViews/GameMain.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "utils/DebugTrace.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/SoketConnect.h"
#include "utils/connections/SoketIoClient.h"
#include "utils/connections/serverBridges/ResponseUsers.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/user/Player.h"

namespace zelvo::fuzz {

using Json = platform::json::Json;

// The answer of the stand-in server to a guest login ("Guest", a new device), as it came.
inline constexpr const char* kGuestLogin = R"({"data":{"share_object":{"title":"Play Zelvo with me","description":"Spin the drums and reach the crown chakra","url":"http://127.0.0.1/zelvo-stand-in/invite","image":"img/invite.png"},"flash_vars":{"auth_key":"stand-in-42aab7699ceb7080b8f75082","user_id":101,"serverPath":"http://127.0.0.1:9/api/","serverNodJSHost":"127.0.0.1","serverNodJSPort":9,"resourceUrl":"http://127.0.0.1:9/res/","facebookClientID":"stand-in-app","objectPath":"http://127.0.0.1:9/objects/","appUrl":"http://127.0.0.1:9/zelvo-stand-in/","build":"1","goodZelvoId":33},"user":{"in_game":true,"is_friend":false,"in_chain":0,"facebook_id":null,"is_online":true,"gifts":[],"social_profile":null,"avatar":"","username":"Guest","user_id":101,"facebook_bonus":0,"tutorial_step":0,"current_tournament":null,"viral_bonus_step":0,"silver":5000,"zelvo":0,"amulet":null,"available_talismans":[],"good_zelvo_amulet":null,"specialAmulets":[],"chakras":[{"id":1,"name":"Root","zelvo":0,"free_spins":0,"color":"0xD32F2F","description":"Root chakra"}],"current_chakra":{"id":2,"name":"Sacral","zelvo":100,"free_spins":0,"color":"0xF57C00","description":"Sacral chakra","lacking_amount_of_zelvo":100},"is_sound":true,"is_music":true,"setting":{"rate":10,"facebook_free_silver_object_id":"stand-in-free-silver","show_silver_popup":0,"facebook_silver_object_id":"stand-in-silver","free_silver_amount":50},"free_spins":0,"last_vadar":null,"last_silver_win":0,"last_zelvo_win":0,"tournament_place":0,"deferred_tournament_popup":null,"bonus":{"name_bonus":"welcome","total":500},"name":"Guest","id":101}}})";

// The live connection's sender: sends nothing and connects nowhere.
class SilentLive : public SoketIoClient {
public:
    SilentLive() = default;
    void sendRequest(const std::string&, const Json&) override {}
};

class GameWorld {
public:
    static constexpr const char* BASE = "http://127.0.0.1:9/api/";

    // The one world of the program (never destroyed: handlers may hold on to parts of it).
    static GameWorld& get() {
        static GameWorld* world = new GameWorld();
        return *world;
    }

    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    Zelvo app{director};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();
    std::shared_ptr<SoketIoClient> live = std::make_shared<SilentLive>();
    // The launch parameters' reader, as start-up makes it.
    ReadFlashVars flashVars;
    Json login;

    // Puts the player back as right after the guest login, on a fresh scripted transport.
    void guestLogin() {
        http = std::make_shared<test::FakeTransport>();
        HttpTransport::install(http);
        SoketConnect::socket(live);
        flashVars.parse(login["data"]["flash_vars"]);
        HTTPConnect::serverPath(BASE);
        std::make_shared<ResponseUsers>()->parseResponse(login["data"]["user"]);
        settle();
    }

    // Serves the routes until nothing is open and no timer of the next few seconds is due: the
    // first transfer whose URL holds `path` gets `body` (once), every other one fails. Returns
    // whether `body` was delivered.
    bool serve(std::string_view path = {}, std::string_view body = {}) {
        bool delivered = path.empty();
        int idle = 0;
        for (int round = 0; round < 50; ++round) {
            bool any = false;
            for (std::size_t i = 0; i < http->count(); ++i) {
                if (!http->at(i).open()) continue;
                any = true;
                if (!delivered && http->request(i).url.find(path) != std::string::npos) {
                    delivered = true;
                    http->answer(i, 200, std::string(body));
                } else {
                    http->fail(i);
                }
            }
            rt.runPosted();
            if (any) {
                idle = 0;
                continue;
            }
            if (++idle > 3) break;
            rt.advance(1100);
        }
        return delivered;
    }
    void settle() { serve(); }

    std::shared_ptr<test::FakeTransport> http;

private:
    GameWorld() {
        rt.framesRunning(false);
        // The reports of what went wrong are not what is tested here; they would flood the output.
        DebugTrace::sink([](const std::string&) {});
        login = *platform::json::parse(kGuestLogin);
        MainServerVars::user().auth_key("fuzz-token");
        screen->preInit();
        guestLogin();
    }
};

}  // namespace zelvo::fuzz
