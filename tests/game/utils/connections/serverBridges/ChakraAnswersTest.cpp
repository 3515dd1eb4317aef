// The four chakra answers: the catalogue, the opened chakras, the current chakra and the chakra
// just reached, alone and in the order the command route sends them after a new chakra.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/fixtures/Fixtures.h"
#include "game/utils/connections/serverBridges/AnswerFixture.h"
#include "gameViews/PopupWindows/CongratulationsNewChakra/CongratulationsNewChakraController.h"
#include "storage/chakra/ChakraListVO.h"
#include "storage/player/IPlayer.h"
#include "storage/player/IPlayerResources.h"
#include "utils/connections/ServerRequest.h"
#include "utils/connections/serverBridges/ResponseChakras.h"
#include "utils/connections/serverBridges/ResponseChakrasByIdForNewChakra.h"
#include "utils/connections/serverBridges/ResponseChakrasCurrent.h"
#include "utils/connections/serverBridges/ResponseChakrasOpened.h"
#include "utils/globals/GlobalChackra.h"

namespace zelvo {
namespace {

using test::Json;

// An unset optional reads as an empty list here, so a comparison with an empty vector holds for
// both. The order is kept as stored, which is what lets the tests check sorting.
std::vector<std::int32_t> ids(const std::optional<Player::ChakraList>& chakras) {
    std::vector<std::int32_t> out;
    for (const auto& c : chakras.value_or(Player::ChakraList{})) out.push_back(c->id());
    return out;
}

// Counts the "chakra_opened" of a list for as long as it lives (the current player's list
// outlives every test).
class OpenedCount {
public:
    // The listener captures this object's address, so it must be removed before the count goes.
    // Holding the list through a shared pointer keeps it alive until the destructor has taken the
    // listener off the very list it was put on.
    explicit OpenedCount(std::shared_ptr<ChakraListVO> list) : list_(std::move(list)) {
        id_ = list_->addEventListener(ChakraListVO::CHAKRA_OPENED, [this] { ++count; });
    }
    ~OpenedCount() { list_->removeEventListener(ChakraListVO::CHAKRA_OPENED, id_); }
    // A copy would remove the same listener id a second time, while the events went on counting
    // into the first object.
    OpenedCount(const OpenedCount&) = delete;
    OpenedCount& operator=(const OpenedCount&) = delete;
    std::size_t count = 0;

private:
    std::shared_ptr<ChakraListVO> list_;
    platform::core::ListenerId id_ = 0;
};

// The new-chakra window, writing down the chakras it is given.
class RecordingWindow : public CongratulationsNewChakraController {
public:
    std::vector<std::int32_t> filled;
    // The base method is not called, so the id is noted and no window content is built.
    void responseFromServer(const std::shared_ptr<GlobalChackra>& chakra) override { filled.push_back(chakra->id()); }
};

// Works on the two models the answers touch: the user's globals (chackras and next_chakra) and the
// current player's chakra list. Both outlive a test, so each test starts by setting them again.
class ChakraAnswersTest : public test::AnswerFixture {
protected:
    void SetUp() override {
        // The base set-up empties chackras and next_chakra, so it has to run before they are
        // filled below.
        AnswerFixture::SetUp();
        // Chakras 1 and 2 opened, 3 the one worked towards, in both models.
        createPlayerAgain();
        MainServerVars::user().chackras(Player::ChakraList{chakra(1), chakra(2)});
        MainServerVars::user().next_chakra(chakra(3));
        // Cleared last, so that the exact call lists expected by the tests hold nothing from the
        // set-up.
        screen->calls.clear();
    }
    void TearDown() override {
        // The registered window is static state. It is taken out here so that the next test begins
        // with no window open.
        CongratulationsNewChakraController::newChakra(nullptr);
        AnswerFixture::TearDown();
    }
    // The current player's record read again: his chakra list holds 1, 2 and 3.
    void createPlayerAgain() {
        GameStorage::getInstance().playerStorage()->createCurrentPlayer(fixtures::load("login_answer.json")["data"]["user"]);
    }
    static std::shared_ptr<GlobalChackra> chakra(int id) { return std::make_shared<GlobalChackra>(Json{{"id", id}}); }
    std::shared_ptr<ChakraListVO> list() {
        // The cast gives null for any other list type, and the callers use the result unchecked.
        // They rely on the player's resources holding a ChakraListVO.
        return std::dynamic_pointer_cast<ChakraListVO>(current()->resources()->chakras());
    }
    std::vector<std::int32_t> listIds() {
        std::vector<std::int32_t> out;
        for (const auto& c : list()->list()) out.push_back(c->id());
        return out;
    }
    // The "chakra_open" notices sent, by chakra id.
    std::vector<std::int32_t> openNotices() {
        // Other live events are passed over, and repeated notices stay in, so a chakra reported
        // twice would show as two entries.
        std::vector<std::int32_t> out;
        for (const auto& [name, payload] : live->sent)
            if (name == "chakra_open") out.push_back(payload["chakra_id"].get<std::int32_t>());
        return out;
    }
};

TEST_F(ChakraAnswersTest, TheCatalogueAndTheOpenedChakrasAreSortedByIdAsNumbers) {
    // The id 10 tells the two sort orders apart: as text it would come before 2, as a number it
    // comes last. The string between the records has to be dropped without losing the ones after
    // it.
    const Json data = Json::parse(R"([{"id":10},{"id":2},"no record",{"id":1}])");
    ResponseChakras().parseResponse(data);
    EXPECT_EQ(ids(MainServerVars::user().allChackras()), (std::vector<std::int32_t>{1, 2, 10}));
    EXPECT_TRUE(screen->calls.empty()) << "the catalogue redraws nothing";

    ResponseChakrasOpened().parseResponse(data);
    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2, 10}));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"updateChackras"}));

    // Data that is no list gives empty lists.
    ResponseChakras().parseResponse(Json::object());
    // The null pointer becomes a JSON null. Both lists hold three chakras at this point, so
    // finding them empty below shows that bad data replaces the old list instead of leaving it.
    ResponseChakrasOpened().parseResponse(nullptr);
    EXPECT_EQ(ids(MainServerVars::user().allChackras()), std::vector<std::int32_t>{});
    EXPECT_EQ(ids(MainServerVars::user().chackras()), std::vector<std::int32_t>{});
}

TEST_F(ChakraAnswersTest, TheCurrentChakraReportsTheOneJustOpenedOnlyWhenTheIdChanges) {
    struct Case {
        const char* name;
        bool heldBefore;    // a next chakra (3) is held
        const char* data;
        int nextAfter;      // the id of next_chakra afterwards (0: none)
        // Ids expected in the "chakra_open" notices: the chakra that was held, not the one that
        // arrives.
        std::vector<std::int32_t> notices;
        // Ids expected at the end of the player's chakra list: the one that arrives. The same
        // count is expected of the "chakra_opened" event.
        std::vector<std::int32_t> appended;
    };
    // In "other id" 3 is held and 204 arrives: the notice names 3, the list gains 204 and
    // next_chakra becomes 204. In "nothing held" 4 arrives with nothing to compare it with, so it
    // becomes next_chakra without a notice or a new list entry.
    const std::vector<Case> cases = {
        {"same id", true, R"({"id":3,"lacking_amount_of_zelvo":5})", 3, {}, {}},
        {"other id", true, R"({"id":204,"name":"Heart"})", 204, {3}, {204}},
        {"nothing held", false, R"({"id":4})", 4, {}, {}},
        {"null", true, "null", 3, {}, {}},
        {"a list", true, R"([{"id":4}])", 3, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the list back to 1, 2 and 3, or the 204 added by the second case would still be
        // there for the later ones. It comes before the clearing below, so anything it causes is
        // not counted.
        createPlayerAgain();
        MainServerVars::user().next_chakra(c.heldBefore ? chakra(3) : nullptr);
        // A copy of the pointer, taken before the answer is parsed, so the record can be compared
        // by identity afterwards.
        const auto held = MainServerVars::user().next_chakra();
        live->sent.clear();
        screen->calls.clear();
        // Made inside the loop, after the player is read again: it listens to the list in use for
        // this case, starts at zero and unregisters when the case ends.
        OpenedCount opened(list());
        const auto before = listIds();

        ResponseChakrasCurrent().parseResponse(Json::parse(c.data));

        const auto& next = MainServerVars::user().next_chakra();
        EXPECT_EQ(next ? next->id() : 0, c.nextAfter);
        if (std::string(c.data) == "null" || c.data[0] == '[') {
            // Compares pointers, since a new record with id 3 would pass the id check above.
            EXPECT_EQ(next, held) << "the record is kept";
        }
        EXPECT_EQ(openNotices(), c.notices);
        auto expected = before;
        expected.insert(expected.end(), c.appended.begin(), c.appended.end());
        EXPECT_EQ(listIds(), expected);
        EXPECT_EQ(opened.count, c.appended.size());
        // The panel is redrawn once in each case, even when the data was null or a list and
        // nothing changed.
        EXPECT_EQ(screen->calls, (std::vector<std::string>{"updateZelvoInChakrasPanel"}));
    }
    // The fresh record replaces the held one even with the same id.
    MainServerVars::user().next_chakra(chakra(3));
    ResponseChakrasCurrent().parseResponse(Json::parse(R"({"id":3,"lacking_amount_of_zelvo":7})"));
    EXPECT_EQ(MainServerVars::user().next_chakra()->lackingAmountOfZelvo(), 7);
}

TEST_F(ChakraAnswersTest, TheChakraJustReachedJoinsTheListOnceAndChackrasEveryTime) {
    // Listens from before the first answer. That one adds 303 to the list and raises the event;
    // the second finds 303 there already, so the count stays at 1.
    OpenedCount opened(list());
    // No window is open: the window step is skipped, the rest still happens.
    ResponseChakrasByIdForNewChakra().parseResponse(Json::parse(R"({"id":303,"name":"Solar"})"));
    auto window = std::make_shared<RecordingWindow>();
    CongratulationsNewChakraController::newChakra(window);
    ResponseChakrasByIdForNewChakra().parseResponse(Json::parse(R"({"id":303,"name":"Solar"})"));
    // The window gets the chakra although the list already held it: filling the window does not
    // depend on the chakra being new.
    EXPECT_EQ(window->filled, (std::vector<std::int32_t>{303}));
    EXPECT_EQ(opened.count, 1u);
    EXPECT_EQ(listIds(), (std::vector<std::int32_t>{1, 2, 3, 303}));
    // Two answers leave 303 twice in chackras, which has no check for duplicates, while the
    // player's list above has it once.
    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2, 303, 303}));
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"updateChackras", "updateChackras"}));

    // Data that is no record changes nothing.
    screen->calls.clear();
    for (const char* data : {"null", "[{\"id\":5}]", "7"}) ResponseChakrasByIdForNewChakra().parseResponse(Json::parse(data));
    EXPECT_EQ(window->filled.size(), 1u);
    EXPECT_EQ(listIds(), (std::vector<std::int32_t>{1, 2, 3, 303}));
    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2, 303, 303}));
    EXPECT_TRUE(screen->calls.empty());
    // A window that has gone is no longer open.
    window.reset();
    // The registration does not keep the window alive. Once the test drops its own pointer, the
    // lookup gives null.
    EXPECT_EQ(CongratulationsNewChakraController::newChakra(), nullptr);
}

TEST_F(ChakraAnswersTest, AfterANewChakraTheThreeAnswersComeInTheOrderTheRouteSendsThem) {
    const ServerRequest request;
    // The player reached the chakra he worked towards; the ids are the test's own (the current
    // player's chakra list announces an id once for the run).
    MainServerVars::user().next_chakra(chakra(503));
    // The three commands are given before any answer. The first goes out and the others wait, each
    // until the one before it has been answered.
    request.newRequest(ServerRequest::CHAKRAS_BY_ID_FOR_NEW_CHAKRA, {{"chakra_id", 503}});
    request.newRequest(ServerRequest::CHAKRAS_CURRENT);
    request.newRequest(ServerRequest::CHAKRAS_OPENED);
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"chakras/503", R"({"data":{"id":503,"name":"Solar"}})"},
        {"chakras/current", R"({"data":{"id":504,"name":"Heart","lacking_amount_of_zelvo":300}})"},
        {"chakras/opened-chakras", R"({"data":[{"id":503},{"id":2},{"id":1}]})"},
    };
    std::vector<std::string> paths;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        ASSERT_EQ(fake->count(), i + 1) << "one command at a time";
        const std::string url = fake->request(i).url;
        // Without a query, find gives npos. Less the base length that is still a huge count, and
        // substr then stops at the end of the address.
        paths.push_back(url.substr(std::string(BASE).size(), url.find('?') - std::string(BASE).size()));
        fake->answer(i, 200, answers[i].second);
        // Runs the posted work, in which the answer is handled and the next command goes out.
        // Without it the count checked in the next round would not grow.
        rt.runPosted();
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"chakras/503", "chakras/current", "chakras/opened-chakras"}));
    EXPECT_EQ(value(fake->request(0).query, "chakra_id"), "503");
    EXPECT_EQ(openNotices(), (std::vector<std::int32_t>{503})) << "exactly one notice, of the chakra just reached";
    // 503 comes from the first answer. 504 comes from the second, because its id differs from the
    // held 503. The opened chakras of the third answer do not go into this list.
    EXPECT_EQ(listIds(), (std::vector<std::int32_t>{1, 2, 3, 503, 504}));
    // Asked with true, the list ends at 503, though the plain list ends at 504, the chakra now
    // worked towards.
    EXPECT_EQ(list()->list(true).back()->id(), 503);
    // The third answer lists 503, 2, 1 and replaces chackras, so 503 stands there once and in id
    // order.
    EXPECT_EQ(ids(MainServerVars::user().chackras()), (std::vector<std::int32_t>{1, 2, 503}));
    EXPECT_EQ(MainServerVars::user().next_chakra()->id(), 504);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"updateChackras", "updateZelvoInChakrasPanel", "updateChackras"}));
}

}  // namespace
}  // namespace zelvo
