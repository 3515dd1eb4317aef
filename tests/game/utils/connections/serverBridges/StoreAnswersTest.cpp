// The store and amulet answers: the two catalogues, accepting a received gift, an amulet sent to a
// friend, and switching an amulet on and off, with the open amulet store and the real profile
// panel beside them.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "gameViews/PopupWindows/shops/AmuletStoreController.h"
#include "gameViews/userProfileAndFunds/UserProfileController.h"
#include "gameViews/userProfileAndFunds/amulet/AmuletTimerInfo.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/gifts/GiftListVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "storage/player/ResourcesVO.h"
#include "utils/connections/HTTPConnect.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/ResponseTransactionAccept.h"
#include "utils/connections/serverBridges/SendAmuletResponse.h"
#include "utils/connections/serverBridges/StoresAmuletActivate.h"
#include "utils/connections/serverBridges/StoresAmuletDeactivate.h"
#include "utils/connections/serverBridges/StoresResponse.h"
#include "utils/connections/serverBridges/StoresSilverResponse.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/ShopGlobal.h"

namespace zelvo {
namespace {

using test::Json;

// The amulet store while it is open, writing down what it is told.
class RecordingStore : public AmuletStoreController {
public:
    // One entry per call, in call order, so a test can check both what was told and when.
    std::vector<std::string> calls;
    // Overrides the base method without calling it, so the call is only noted and nothing else
    // happens in the store.
    void timeIsOver(std::int32_t id) override { calls.push_back("timeIsOver " + std::to_string(id)); }
    void updateActivation() override { calls.push_back("updateActivation"); }
};

// The announcements of one type of a dispatcher, with their data, for as long as it lives (the
// current player's objects outlive every test).
class Heard {
public:
    Heard(platform::core::EventDispatcher& source, std::string type) : source_(source), type_(std::move(type)) {
        // The listener captures `this`, which is why the class cannot be copied and why the
        // destructor has to take the listener off.
        id_ = source_.addEventListener(type_, [this](platform::core::Event& e) { data.push_back(e.data()); });
    }
    ~Heard() { source_.removeEventListener(type_, id_); }
    Heard(const Heard&) = delete;
    Heard& operator=(const Heard&) = delete;
    // One entry per event, so the size is also the number of announcements.
    std::vector<std::any> data;

private:
    // Only a reference: the dispatcher must outlive this object, because the destructor still
    // calls it.
    platform::core::EventDispatcher& source_;
    std::string type_;
    platform::core::ListenerId id_ = 0;
};

// A game screen whose profile panel is the real one, built and on the stage.
class ProfileScreen : public GameMain {
public:
    ProfileScreen() {
        // Fills the base screen's panel member, so handlers that look for the profile panel reach
        // a real one.
        userProfile_ = std::make_shared<UserProfileController>();
        userProfile_->initClass(1);
    }
};

// Tests hand an answer to a handler, directly or through the route, then compare the player's
// resources and gifts, the shop lists, the profile panel and the store. The panel is present in
// each test; the store is there only after openStore, and a null `store` means closed.
class StoreAnswersTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        AnswerFixture::SetUp();
        player(Json::array());
        profileScreen = std::make_shared<ProfileScreen>();
        profileScreen->preInit();
    }
    void TearDown() override {
        // Still set when a test stopped at a failed ASSERT before its own clean-up; it is disposed
        // here so it does not stay open for the next test.
        if (store) store->dispose();
        store.reset();
        profileScreen->dispose();
        AnswerFixture::TearDown();
    }

    // The current player's record again: these special amulets, the talismans 41, 42 and 41, a
    // worn amulet 41 and two gifts, an amulet gift (901, amulet 42) and free silver (902); the
    // list appends a gift it does not hold.
    void player(const Json& specials) {
        // Talisman 41 is listed twice so that a removal shows whether one entry or every entry of
        // that id goes.
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(Json{
            {"user_id", 7},
            {"username", "Rob"},
            {"silver", 100},
            {"specialAmulets", specials},
            {"available_talismans", Json::array({Json{{"id", 41}, {"small_image", "a.png"}},
                                                 Json{{"id", 42}, {"small_image", "b.png"}},
                                                 Json{{"id", 41}, {"small_image", "c.png"}}})},
            {"amulet", Json{{"id", 41}, {"name", "Luck"}, {"type_amulet", 1}}},
            {"gifts", Json::array({Json{{"transaction_id", 901}, {"type", "amulet"}, {"amulet", Json{{"id", 42}, {"type_amulet", 2}}}},
                                   Json{{"transaction_id", 902}, {"type", "free_silver"}, {"amount", 50}}})},
        });
    }
    std::shared_ptr<IPlayerResources> resources() { return current()->resources(); }
    std::shared_ptr<IGiftList> gifts() { return current()->gifts(); }
    // Keeps list order and duplicates, so a test can see which of the two 41 entries was taken.
    std::vector<std::int32_t> talismanIds() {
        std::vector<std::int32_t> out;
        for (const auto& t : resources()->available_talismans()) out.push_back(t.id);
        return out;
    }
    std::vector<std::int32_t> giftIds() {
        std::vector<std::int32_t> out;
        for (const auto& g : gifts()->list()) out.push_back(g->transaction_id());
        return out;
    }
    // The paths of the commands sent so far (the API base and the query left out).
    std::vector<std::string> commandPaths() const {
        std::vector<std::string> out;
        for (std::size_t i = 0; i < fake->count(); ++i) {
            // Cuts as many characters as BASE has, which relies on every address starting with it.
            const std::string url = fake->request(i).url.substr(std::string(BASE).size());
            // Without a "?" find gives npos and the whole path is kept.
            out.push_back(url.substr(0, url.find('?')));
        }
        return out;
    }
    // Creating the store is enough for the handlers to reach it. Whoever opens it must dispose it,
    // or it goes on recording.
    void openStore() { store = std::make_shared<RecordingStore>(); }
    template <class H>
    std::shared_ptr<H> answerThrough(const std::string& command, const std::string& body, const Json& vars = Json::object()) {
        // Null when no handler came back or when it is of another class, so a true result also
        // proves which class the command leads to.
        return std::dynamic_pointer_cast<H>(deliver(command, body, vars));
    }

    std::shared_ptr<ProfileScreen> profileScreen;
    std::shared_ptr<RecordingStore> store;
};

TEST_F(StoreAnswersTest, CataloguesReplaceTheirListInTheAnswersOrder) {
    auto& shop = *MainServerVars::shop();
    // Five packages to begin with, more than any case brings, so appending instead of replacing
    // would show in the ids.
    ShopGlobal::PackageList five;
    for (int i = 1; i <= 5; ++i) five.push_back(std::make_shared<StorePackage>(Json{{"id", i}}));
    struct Case {
        const char* name;
        const char* data;
        std::vector<std::int32_t> ids;
    };
    // The ids 30, 10, 20 are out of order on purpose to rule out sorting, and the text entry
    // between them is skipped. Null and a lone object both count as an empty list and clear the
    // old one.
    const std::vector<Case> cases = {
        {"three packages", R"([{"id":30},{"id":10},"no record",{"id":20}])", {30, 10, 20}},
        {"an empty list", "[]", {}},
        {"no data", "null", {}},
        {"no list", R"({"id":4})", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both lists are refilled for each case, since the previous one replaced them.
        shop.amulets(five);
        shop.silver(five);
        StoresResponse().parseResponse(Json::parse(c.data));
        std::vector<std::int32_t> ids;
        for (const auto& p : shop.amulets()) ids.push_back(p->id());
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(shop.silver().size(), 5u) << "the silver shop's list stays";
        StoresSilverResponse().parseResponse(Json::parse(c.data));
        // The vector is reused, so the ids of the first catalogue have to go first.
        ids.clear();
        for (const auto& p : shop.silver()) ids.push_back(p->id());
        EXPECT_EQ(ids, c.ids);
    }
    // A package keeps its items, discount and lock.
    StoresResponse().parseResponse(Json::parse(
        R"([{"id":1,"price":600,"discount_price":450,"items":[{"id":41,"type":1}],"unavailable_by_chakra":{"id":5}}])"));
    const auto& package = *shop.amulets().at(0);
    EXPECT_EQ(package.discount_price(), 450);
    EXPECT_EQ(package.items().at(0)->id(), 41);
    ASSERT_TRUE(package.unavailable_by_chakra());
    EXPECT_EQ(package.unavailable_by_chakra()->id(), 5);
}

// The list is emptied by its own timers halfway through, which sets up the second part: with
// nothing left to renew, the same answer has to add the amulet.
TEST_F(StoreAnswersTest, ASpecialAmuletRenewsThoseHeldOrJoinsAnEmptyList) {
    const Json special = Json{{"id", 42}, {"type_amulet", 2}, {"timer_seconds", 600}};
    // Two held, with 100 and 50 seconds left: both start a new life of 600 seconds.
    player(Json::array({Json{{"id", 21}, {"type_amulet", 2}, {"timer_seconds", 100}},
                        Json{{"id", 22}, {"type_amulet", 2}, {"timer_seconds", 50}}}));
    // Fetched once and used to the end: renewing, running out and joining all happen in this same
    // list object.
    const auto list = resources()->special_amulets();
    // Time is in milliseconds. After these 30 seconds the two have 70 and 20 seconds left, so a
    // renewal to 600 differs from both.
    rt.advance(30'000);
    StoresAmuletActivate().parseResponse(special);
    ASSERT_EQ(list->list().size(), 2u);
    for (const auto& amulet : list->list()) EXPECT_EQ(amulet->getExpireTime(), 600) << amulet->id();
    // 130 seconds after the start, past the old ends at 100 and 50 seconds, but only 100 seconds
    // into the new life.
    rt.advance(100'000);
    EXPECT_EQ(list->list().size(), 2u) << "neither ran out at its old time";
    // 100 + 500 seconds make up exactly the 600 since the answer.
    rt.advance(500'000);
    EXPECT_TRUE(list->list().empty()) << "both ran out 600 seconds after the answer";

    // None held: the amulet joins the list and the profile panel shows its line.
    EXPECT_FALSE(profileScreen->userProfile()->isAmuletExists());
    auto handler = std::make_shared<StoresAmuletActivate>();
    handler->parseResponse(special);
    ASSERT_EQ(list->list().size(), 1u);
    // The list holds the handler's own amulet object, not a copy of it.
    EXPECT_EQ(list->list()[0], handler->amulet());
    ASSERT_TRUE(profileScreen->userProfile()->isAmuletExists());
    EXPECT_EQ(profileScreen->userProfile()->amuletTimer()->amulet()->id(), 42);
}

TEST_F(StoreAnswersTest, AnActivationTakesItsTalismanOffAndLeavesTheWornAmulet) {
    // Kept to check afterwards that the same object is still worn, because the answer also has id
    // 41 and an id check would not tell them apart.
    const auto worn = resources()->amulet();
    ASSERT_TRUE(worn);
    auto& dispatcher = *std::dynamic_pointer_cast<ResourcesVO>(resources());
    // Both listeners start before the answer: the talisman event must come once, the worn amulet's
    // event not at all.
    Heard updated(dispatcher, ResourcesVO::AVAILABLE_TALISMAN_UPDATED);
    Heard changed(dispatcher, ResourcesVO::RESOURCE_CHANGE_AMULET);
    StoresAmuletActivate().parseResponse(Json{{"id", 41}, {"type_amulet", 1}});
    // From 41, 42, 41 the first 41 is removed; the later one survives.
    EXPECT_EQ(talismanIds(), (std::vector<std::int32_t>{42, 41})) << "the first entry of that id goes";
    EXPECT_EQ(updated.data.size(), 1u);
    EXPECT_TRUE(changed.data.empty());
    EXPECT_EQ(resources()->amulet(), worn);
    EXPECT_TRUE(resources()->special_amulets()->list().empty());
    EXPECT_FALSE(profileScreen->userProfile()->isAmuletExists()) << "a regular amulet has no timer line";

    // The open store re-checks its worn marks; an answer without data is an amulet without fields.
    openStore();
    // The store was opened only after the first activation, so the single call expected below
    // belongs to this answer.
    auto empty = std::make_shared<StoresAmuletActivate>();
    empty->parseResponse(nullptr);
    ASSERT_TRUE(empty->amulet());
    // A null answer still produces an amulet object, with id 0, so callers of amulet() get no null
    // here.
    EXPECT_EQ(empty->amulet()->id(), 0);
    EXPECT_EQ(store->calls, (std::vector<std::string>{"updateActivation"}));
}

// Follows an accepted gift from the answer to the activation it may cause, with two other commands
// waiting. The activation has to go out after those two, and the store hears of the gifted amulet
// before it hears of the activation's answer.
TEST_F(StoreAnswersTest, AcceptingAGiftRemovesItAndSwitchesAGiftedAmuletOnBehindTheQueue) {
    struct Case {
        const char* name;
        const char* data;
        bool storeOpen;
        std::vector<std::int32_t> giftsLeft;
        std::vector<std::string> commands;  // after the two queued before the answer
        std::vector<std::string> storeCalls;
        bool found;
    };
    // Ids that match no gift change nothing and send nothing, and silver only leaves the list.
    // Gift 901 also sends an activation for its amulet, so the path ends in 42 and not in 901. The
    // last case gives the id as text, which must find the gift as well.
    const std::vector<Case> cases = {
        {"unknown id", R"({"transaction_id":777})", true, {901, 902}, {}, {}, false},
        {"id 0", R"({"transaction_id":0})", true, {901, 902}, {}, {}, false},
        {"no data", "null", true, {901, 902}, {}, {}, false},
        {"silver gift", R"({"transaction_id":902})", true, {901}, {}, {}, true},
        {"amulet gift, store closed", R"({"transaction_id":901})", false, {902}, {"amulets/activate/42"}, {}, true},
        {"amulet gift, store open", R"({"transaction_id":"901"})", true, {902}, {"amulets/activate/42"},
         {"timeIsOver 42", "updateActivation"}, true},  // the activation answered last
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The list emptied and read again (it keeps a gift once per id): both gifts, in order.
        for (const auto id : giftIds()) gifts()->remove(id);
        // Refilling alone would spoil the order: after a case that removed 901 the list holds 902,
        // and 901 would be appended behind it.
        player(Json::array());
        ASSERT_EQ(giftIds(), (std::vector<std::int32_t>{901, 902}));
        if (c.storeOpen) openStore();
        // Created after the list was emptied and refilled, so those removals are not counted.
        Heard removals(*std::dynamic_pointer_cast<GiftListVO>(gifts()), GiftListVO::REMOVE);
        // Requests of earlier cases stay in the fake's count, so this is the index of the accept
        // about to be sent.
        const std::size_t before = fake->count();
        // Two commands are queued already: the accept is answered while they wait.
        ServerRequest().newRequest(ServerRequest::TRANSACTION_GIFT_ACCEPT, {{"transaction_id", 1}});
        ServerRequest().newRequest(ServerRequest::SOUND_ON);
        ServerRequest().newRequest(ServerRequest::MUSIC_ON);
        // The accept was sent with id 1, yet the gift removed is the one named in this answer.
        fake->answer(before, 200, std::string(R"({"data":)") + c.data + "}");
        rt.runPosted();
        // The count is read anew on each turn because answering one command can release the next;
        // this way the activation is answered too.
        for (std::size_t i = before + 1; i < fake->count(); ++i) {
            fake->answer(i, 200, R"({"data":{}})");
            rt.runPosted();
        }
        std::vector<std::string> expected = {"transactions/accept/1", "sounds/on", "musics/on"};
        expected.insert(expected.end(), c.commands.begin(), c.commands.end());
        const auto paths = commandPaths();
        // Compares only the requests from this case's accept onwards, in the order they were sent.
        EXPECT_EQ(std::vector<std::string>(paths.begin() + static_cast<std::ptrdiff_t>(before), paths.end()), expected);
        EXPECT_EQ(giftIds(), c.giftsLeft);
        // One removal event if the gift was found, none otherwise; the ASSERT also protects the
        // access to the first entry.
        ASSERT_EQ(removals.data.size(), c.found ? 1u : 0u);
        if (c.found) {
            // The event carries a list holding just the removed gift, not the gifts that are left.
            EXPECT_EQ(std::any_cast<IGiftList::GiftList>(removals.data[0]).size(), 1u);
        }
        if (store) {
            EXPECT_EQ(store->calls, c.storeCalls);
        }
        if (store) store->dispose();
        // The next case may need the store closed, and a null pointer is how that is told.
        store.reset();
    }
}

TEST_F(StoreAnswersTest, TheHandlerOfAnAcceptCarriesTheGiftItFound) {
    // Fetched before the answer, which takes the gift off the list.
    const auto gift = gifts()->getById(902);
    auto handler = answerThrough<ResponseTransactionAccept>(ServerRequest::TRANSACTION_GIFT_ACCEPT, R"({"data":{"transaction_id":902}})", {{"transaction_id", 902}});
    ASSERT_TRUE(handler);
    EXPECT_EQ(handler->gift(), gift);
    // The same answer again: a handler still comes back, but gift 902 is gone and it carries null.
    auto none = answerThrough<ResponseTransactionAccept>(ServerRequest::TRANSACTION_GIFT_ACCEPT, R"({"data":{"transaction_id":902}})", {{"transaction_id", 902}});
    ASSERT_TRUE(none);
    EXPECT_EQ(none->gift(), nullptr) << "accepted once already";
}

// Sending to a friend must leave the sender's own things alone, so the worn amulet, talismans,
// special amulets and store are all compared with their state before.
TEST_F(StoreAnswersTest, AnAmuletSentToAFriendIsHeldByTheHandlerAlone) {
    const auto worn = resources()->amulet();
    const auto talismans = talismanIds();
    openStore();
    auto handler = answerThrough<SendAmuletResponse>(ServerRequest::SEND_GIFT_AMULET,
                                                     R"({"data":{"id":43,"name":"Gem","type_amulet":1}})",
                                                     {{"amulet_id", 43}, {"to_user_id", 8}});
    ASSERT_TRUE(handler);
    ASSERT_TRUE(handler->amulet());
    EXPECT_EQ(handler->amulet()->id(), 43);
    EXPECT_EQ(handler->amulet()->name(), "Gem");
    EXPECT_EQ(resources()->amulet(), worn);
    EXPECT_EQ(talismanIds(), talismans);
    EXPECT_TRUE(resources()->special_amulets()->list().empty());
    // The store is open and yet told nothing, unlike with an activation or deactivation.
    EXPECT_TRUE(store->calls.empty());
}

TEST_F(StoreAnswersTest, ADeactivationTakesTheWornAmuletOffWhateverTheAnswerHolds) {
    for (const char* body : {R"({"data":{"deactivated":41}})", R"({"data":null})", "{}", R"({"data":[1,2]})"}) {
        SCOPED_TRACE(body);
        // Puts amulet 41 back on, since the round before took it off.
        player(Json::array());
        // The worn amulet is kept in two places, the player's resources and the global user; both
        // are filled so that both can be seen to clear.
        MainServerVars::user().amulet(resources()->amulet());
        ASSERT_TRUE(resources()->amulet());
        // Starts after the player's record was read, so only the deactivation's own event is
        // counted.
        Heard events(*std::dynamic_pointer_cast<ResourcesVO>(resources()), ResourcesVO::RESOURCE_CHANGE_AMULET);
        // The "{}" round runs with the store closed, to show that the deactivation works without
        // one.
        const bool open = std::string(body) != "{}";
        if (open) openStore();
        EXPECT_TRUE(answerThrough<StoresAmuletDeactivate>(ServerRequest::STORES_AMULET_DEACTIVATE, body, {{"id", 41}}));
        EXPECT_EQ(resources()->amulet(), nullptr);
        EXPECT_EQ(MainServerVars::user().amulet(), nullptr);
        ASSERT_EQ(events.data.size(), 1u);
        // any_cast needs exactly this pointer type and throws on another, so the event must carry
        // a typed null pointer and not an empty value.
        EXPECT_EQ(std::any_cast<std::shared_ptr<IAmulet>>(events.data[0]), nullptr);
        if (open) {
            EXPECT_EQ(store->calls, (std::vector<std::string>{"updateActivation"}));
        }
        if (store) store->dispose();
        store.reset();
    }
}

}  // namespace
}  // namespace zelvo
