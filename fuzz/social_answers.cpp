// The Graph's answer to the social-network requests, as a whole body: the first byte chooses the
// request (a page of invitable friends of the shared listing or the first page, a score-board
// page, the permission check, the page-like check, an Open Graph post), the rest is the body
// that every Graph request of that road gets, whatever it asks. The pages of invitable friends are
// also made into the rows of the two gift windows.

#include <cstddef>
#include <cstdint>
#include <string>

#include "gameViews/PopupWindows/gift/lists/MultiNotInGamePlayersList.h"
#include "gameViews/PopupWindows/gift/lists/NotInGamePlayersList.h"
#include "support/GameWorld.h"
#include "utils/Facebook/FacebookConnect.h"
#include "utils/Facebook/FacebookRequests/FBCheckPermission.h"

using namespace zelvo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    auto& world = fuzz::GameWorld::get();
    if (!world.app.facebook()) world.app.initGameClasses();
    FacebookConnect& facebook = *world.app.facebook();
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    // Counted apart from this call's frame: an answer still under way when the input ends may
    // come during the next one.
    auto answered = std::make_shared<int>(0);
    auto heardCount = std::make_shared<int>(0);
    world.app.socialSdk().transport([&world, answered, body](const std::string&, const std::string&,
                                                             const platform::device::SocialSdk::Params&,
                                                             platform::device::SocialSdk::TransportReply reply) {
        ++*answered;
        world.rt.post([reply, body] { reply(200, body, ""); });
    });
    int& heard = *heardCount;
    switch (data[0] % 6) {
        case 0:
        case 1:
            facebook.getInvitableFriends(
                20,
                [heardCount](const std::shared_ptr<FBFriends>& request) {
                    ++*heardCount;
                    // The send-talisman window's rows of the same answer.
                    if (request && request->result()) (void)NotInGamePlayersList::recordsOf(*request->result());
                    // The free-silver window's rows: the answer's entries as the opener's users and as
                    // the friends, against a limit of 50.
                    if (request && request->result())
                        (void)MultiNotInGamePlayersList::recordsOf(*request->result(), *request->result(), 50);
                },
                data[0] % 6 == 0);
            break;
        case 2:
            facebook.getInvitableFriendsForScores("", [heardCount](const FBFriendsForScores::Page&) { ++*heardCount; });
            break;
        case 3:
            FBCheckPermission::start([heardCount](bool) { ++*heardCount; }, {"user_likes", "email"});
            break;
        case 4:
            facebook.checkLikeGamePage([heardCount](bool) { ++*heardCount; });
            break;
        default:
            facebook.ShareOnFeed("http://127.0.0.1/objects/chakra/1", "chakra", "me/zelvo:open",
                                 [heardCount](const fuzz::Json&, const fuzz::Json&) { ++*heardCount; });
            break;
    }
    for (int i = 0; i < 20; ++i) {
        world.rt.runPosted();
        world.rt.advance(1);
    }
    // The body must have reached a request, and every road answers its caller at most once
    // (a score-board page calls nobody on a failure).
    if (*answered == 0) __builtin_trap();
    if (heard > 1) __builtin_trap();
    return 0;
}
