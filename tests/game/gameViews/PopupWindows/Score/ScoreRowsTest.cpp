// The leaderboard's rows: numbering and medals by arrival order, keys that skip records already
// shown, the player's own row, invite rows and their dialogs, the pinned own row, the badge that
// opens the amulet store, the banner slot and the chakra strip; and the achievements grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/PopupWindows/Score/ScoreFixture.h"
#include "gameViews/ChakraPanel/popups/BaseChakraPopup.h"
#include "gameViews/ChakraPanel/popups/ChakraPopupsController.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/PopupWindows/Score/components/Achiev/ChackraImage.h"
#include "gameViews/PopupWindows/Score/components/Achiev/Chakras.h"
#include "gameViews/PopupWindows/Score/components/List/Chackra.h"
#include "gameViews/PopupWindows/Score/components/List/Chakras.h"
#include "gameViews/PopupWindows/Score/components/List/ScorePlayerList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfInList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreSelfOutsideList.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUser.h"
#include "gameViews/PopupWindows/Score/components/List/ScoreUserInvite.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/display/Quad.h"
#include "storage/amulet/AmuletVO.h"
#include "storage/chakra/IChakraList.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/buttons/AnimatedButton.h"
#include "ui/components/images/ExternalImage.h"
#include "storage/vo/Vo.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/globals/InterfaceVars.h"
#include "utils/globals/UserScoreInfo.h"

namespace zelvo::test {
namespace {

using Records = ScorePlayerList::Records;

// The list stands directly on the stage, with no popup or page around it, and the tests feed it
// hand-made records through createFriends. Rows are then read back from list->rows() in the order
// they were added.
class ScoreRowsTest : public ScoreFixture {
protected:
    std::shared_ptr<ScorePlayerList> list = std::make_shared<ScorePlayerList>();

    void SetUp() override {
        ScoreFixture::SetUp();
        screen->visible(false);  // the machine would take the taps meant for the rows
        director.stage().addChild(list);
    }
    // The list leaves the stage and is disposed first, while the stage set up by the base fixture
    // still exists.
    void TearDown() override {
        list->removeFromParent();
        list->dispose();
        ScoreFixture::TearDown();
    }
    static std::shared_ptr<UserScoreInfo> record(const Json& r) { return std::make_shared<UserScoreInfo>(r); }
    // Ids run upwards from first while points fall by 100 a row: records(1, 5) gives ids 1 to 5
    // with 1000, 900, 800, 700 and 600 points. Each call makes new objects, so two calls with the
    // same range share ids but not pointers.
    static Records records(int first, int count) {
        Records out;
        for (int i = 0; i < count; ++i) out.push_back(record(row(first + i, 100 * (10 - i))));
        return out;
    }
    // No game id is set here, only the token, name and avatar. A record of this shape becomes an
    // invite row, and the token serves as the row's id.
    static std::shared_ptr<UserScoreInfo> invitable(const std::string& token) {
        auto r = std::make_shared<UserScoreInfo>();
        r->facebookId(token);
        r->name("Friend " + token);
        r->avatar("http://127.0.0.1:9/p/" + token);
        return r;
    }
    // What a row shows as its place: "medal N", its number text, or "" for none.
    static std::string place(const ScoreUserPrototipe& r) {
        // The answer is plain "medal" whichever medal it is, so a test that cares compares the
        // texture too. "-" means there is no number field at all, which differs from a field
        // holding an empty text.
        if (r.medal()) return "medal";
        return r.numberText() ? r.numberText()->text() : "-";
    }
    std::vector<double> ys() const {
        std::vector<double> out;
        for (const auto& r : list->rows()) out.push_back(r->y());
        return out;
    }
};

TEST_F(ScoreRowsTest, BatchesBecomeRowsInArrivalOrderAndKnownKeysAreSkipped) {
    list->createFriends(records(1, 5));
    ASSERT_EQ(list->rows().size(), 5u);
    EXPECT_EQ(ys(), (std::vector<double>{0, 80, 160, 240, 320}));
    const std::vector<std::string> places = {"medal", "medal", "medal", "4", "5"};
    const TextureEntry* medals[] = {&MainTextureUI::SCORE_1_PLACE, &MainTextureUI::SCORE_2_PLACE,
                                    &MainTextureUI::SCORE_3_PLACE};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(place(*list->rows()[i]), places[i]) << i;
        if (i < 3) {
            EXPECT_EQ(list->rows()[i]->medal()->texture(), MainTextureUI::textureByName(*medals[i])) << i;
        }
    }

    // These are fresh objects with the same ids, so the skipping must go by key and not by
    // pointer.
    list->createFriends(records(1, 5));
    EXPECT_EQ(list->rows().size(), 5u) << "the same records add nothing";

    auto batch = records(1, 7);
    // A record with a known id is skipped even when its other fields differ.
    auto changed = record(row(3, 99999, {{"username", "Someone else"}}));
    // The batch now reads 1, 2, changed 3, 3, 4, 5, 6, 7. Only 6 and 7 are new, which brings five
    // rows to seven.
    batch.insert(batch.begin() + 2, changed);
    list->createFriends(batch);
    ASSERT_EQ(list->rows().size(), 7u);
    EXPECT_EQ(list->rows()[5]->user()->id(), 6);
    // Record 6 sits at index 6 of the batch, so counting skipped records would number it "7". The
    // place comes from the rows already shown.
    EXPECT_EQ(place(*list->rows()[5]), "6");
    EXPECT_EQ(place(*list->rows()[6]), "7");
    // The seventh row stands at 6 * 80 = 480, continuing the spacing of the first batch.
    EXPECT_EQ(list->rows()[6]->y(), 480);
    // The row already shown keeps its data; the differing record does not update it.
    EXPECT_EQ(list->rows()[2]->nameText()->text(), "Player 3");

    // Invitable friends have no game id: their social-network tokens tell them apart.
    list->createFriends({invitable("tok-a"), invitable("tok-b"), invitable("tok-a")});
    // The second "tok-a" is dropped although its twin came in the same batch, so 7 + 2 = 9 rows.
    ASSERT_EQ(list->rows().size(), 9u);
    EXPECT_EQ(list->rows()[7]->id(), "tok-a");
    EXPECT_EQ(list->rows()[8]->id(), "tok-b");
}

TEST_F(ScoreRowsTest, ThePlayersRecordIsTheHighlightedOwnRowAndInviteRowsCountButShowNoPlace) {
    // The batch holds ids 1 to 3, the player fourth, an invitable friend fifth and id 20 sixth, so
    // that each kind of row is followed by something whose place can be checked.
    Records batch = records(1, 3);
    batch.push_back(record(row(ownId(), 5, {{"username", "Rob"}})));  // the current player, fourth
    batch.push_back(invitable("tok-a"));
    batch.push_back(record(row(20, 1)));
    list->createFriends(batch);
    ASSERT_EQ(list->rows().size(), 6u);
    auto own = std::dynamic_pointer_cast<ScoreSelfInList>(list->rows()[3]);
    ASSERT_TRUE(own);
    // The list hands out the same object that stands among its rows, not a second copy of the
    // player's row.
    EXPECT_EQ(list->selfInList(), own);
    EXPECT_EQ(place(*own), "4");
    ASSERT_TRUE(own->highlight());
    EXPECT_EQ(own->highlight()->width(), 484);
    EXPECT_EQ(own->highlight()->height(), 80);
    EXPECT_DOUBLE_EQ(own->highlight()->alpha(), 0.2);
    EXPECT_TRUE(own->nameText()->bold());
    EXPECT_EQ(own->nameText()->color(), *InterfaceVars::SCORE_OUT_LINE.color);
    EXPECT_EQ(own->zelvoPoints(), 5);

    auto invite = std::dynamic_pointer_cast<ScoreUserInvite>(list->rows()[4]);
    ASSERT_TRUE(invite);
    EXPECT_EQ(place(*invite), "-") << "neither medal nor number";
    ASSERT_TRUE(invite->inviteButton());
    // Five rows stand before it, the invite row among them, so it shows "6" and not "5".
    EXPECT_EQ(place(*list->rows()[5]), "6") << "the invite row counts for the places after it";
    EXPECT_FALSE(std::dynamic_pointer_cast<ScoreUserInvite>(list->rows()[0]));
}

TEST_F(ScoreRowsTest, AnInviteDialogsEndRemovesItsRowWhateverItsOutcome) {
    for (const char* outcome : {"finished", "cancelled"}) {
        SCOPED_TRACE(outcome);
        // Each outcome starts from a fresh list, because the pass before removed a row. The old
        // list must leave the stage first, or it would lie there together with the new one.
        list->removeFromParent();
        list->dispose();
        list = std::make_shared<ScorePlayerList>();
        director.stage().addChild(list);
        // The scripted dialog ends after 100 ms, which leaves time to look at the row while it is
        // still open; the 200 ms further down go past its end.
        app.socialSdk().script("gameRequest", Json{{"outcome", outcome}, {"delayMs", 100}});
        std::vector<std::string> heard;
        // The list reports the id and the callback does the removing. It reads the member list
        // when called, so it acts on the list made in this pass.
        list->createFriends({invitable("tok-1"), invitable("tok-2"), invitable("tok-3")}, [&](const std::string& id) {
            heard.push_back(id);
            list->removeFriend(id);
        });
        // Holding the pointer keeps the row object alive for the press and beyond its removal from
        // the list.
        const auto second = std::dynamic_pointer_cast<ScoreUserInvite>(list->rows()[1]);
        ASSERT_TRUE(second);
        events.clear();
        pressInvite(*second);
        EXPECT_EQ(events, std::vector<std::string>{"invitefriend"});
        ASSERT_FALSE(app.socialSdk().gameRequests().empty());
        // Pressing the middle row proves that the request carries that row's own token and not the
        // first or last one.
        EXPECT_EQ(app.socialSdk().gameRequests().back()["to"], Json::array({"tok-2"}));
        EXPECT_EQ(list->rows().size(), 3u) << "the row stays while the dialog is open";
        ms(200);
        EXPECT_EQ(heard, std::vector<std::string>{"tok-2"});
        ASSERT_EQ(list->rows().size(), 2u);
        EXPECT_EQ(list->rows()[1]->id(), "tok-3");
        // It stood at 160 as the third row. Removing a row closes the gap instead of leaving the
        // later rows in place.
        EXPECT_EQ(list->rows()[1]->y(), 80) << "the third row moved up 80 px";
        const auto& excluded = app.facebook()->exclude_invitable_ids();
        EXPECT_NE(std::find(excluded.begin(), excluded.end(), "tok-2"), excluded.end());
    }
}

TEST_F(ScoreRowsTest, ThePinnedRowShowsNoNumberForPlaceZeroAndANumberNotAMedalLater) {
    auto self = std::make_shared<UserScoreInfo>();
    self->createSelf();
    auto pinned = std::make_shared<ScoreSelfOutsideList>();
    // Place 0 stands for no place: the number field exists but its text is empty, so a later place
    // needs just new text.
    pinned->initClass(self, 0);
    ASSERT_TRUE(pinned->numberText());
    EXPECT_EQ(pinned->numberText()->text(), "");
    pinned->numberPosition(2);
    EXPECT_EQ(pinned->numberText()->text(), "2");
    // In the list, place 2 would show a medal. The pinned row writes the number even for the first
    // three places.
    EXPECT_FALSE(pinned->medal());
    pinned->zelvoPoints(340);
    EXPECT_EQ(pinned->zelvoText()->text(), "340");
    EXPECT_FALSE(pinned->separator()->visible());
    ASSERT_TRUE(pinned->background());
    EXPECT_EQ(pinned->background()->y(), -8);
    // The fixture's TearDown disposes only list, so a row made outside it has to be disposed here.
    pinned->dispose();
}

TEST_F(ScoreRowsTest, ARowsBadgeOpensTheStoreAtItsAmuletForEveryType) {
    for (int type : {1, 3}) {
        SCOPED_TRACE(type);
        // Closes the store opened for the type before, so that checkExist cannot be satisfied by
        // it.
        closePopups();
        // Type 1 gives id 41 and type 3 gives id 43. The ids differ so that the store's data can
        // be matched to the badge used in this pass.
        const int id = 40 + type;
        Json amulet = {{"id", id}, {"type_amulet", type}, {"small_image", "http://127.0.0.1:9/a.png"}};
        // The record needs an avatar, since the badge is reached through the avatar's view and a
        // row without one has neither.
        auto r = record(row(100 + type, 5, {{"avatar", "http://127.0.0.1:9/av.png"}}));
        r->newAmulet(makeParsed<AmuletVO>(amulet));
        list->createFriends({r});
        const auto& made = list->rows().back();
        ASSERT_TRUE(made->avatar());
        const auto& badge = made->avatar()->amuletComponent();
        ASSERT_TRUE(badge);
        ASSERT_TRUE(badge->touchable());
        // The badge's tap (its picture is not loaded here, so there is nothing to hit).
        badge->touchCallback()(badge->amulet());
        const auto popups = screen->popupWindows();
        ASSERT_TRUE(popups->checkExist(PopupWindowsController::STORES));
        auto model = std::dynamic_pointer_cast<BaseWindowModel>(popups->windows().back()->model());
        ASSERT_TRUE(model);
        // The any must stay in a named variable: the pointer taken from it on the next line points
        // into it and would dangle if it were a temporary.
        const std::any data = model->getViewDataObject();
        const auto* json = std::any_cast<Json>(&data);
        // any_cast on a pointer gives null when the stored type is not Json, so a model holding
        // something else stops the test here.
        ASSERT_TRUE(json);
        EXPECT_EQ((*json)["clickAmuletId"], id);
    }
    // A record without an avatar has neither avatar nor badge.
    list->createFriends({record(row(300, 1))});
    EXPECT_FALSE(list->rows().back()->avatar());
}

TEST_F(ScoreRowsTest, TheBannerStaysAboveTheRowsAfterEveryBatch) {
    // The test keeps its own pointer, so it can still ask the first banner whether it is disposed
    // after the list has replaced it.
    auto banner = std::make_shared<platform::display::Quad>(100, 100, 0xff0000);
    list->addBanner(banner);
    EXPECT_EQ(banner->y(), -5);
    for (int batch = 0; batch < 2; ++batch) {
        // Ids 1 to 5, then 6 to 10. Repeated ids would be skipped, and the second pass would then
        // add no rows that could cover the banner.
        list->createFriends(records(1 + 5 * batch, 5));
        // The last child is drawn on top, so new rows have to go in beneath the banner.
        EXPECT_EQ(list->getChildIndex(banner.get()), list->numChildren() - 1) << batch;
    }
    auto next = std::make_shared<platform::display::Quad>(10, 10, 0x00ff00);
    list->addBanner(next);
    EXPECT_TRUE(banner->disposed()) << "the banner before is freed";
    EXPECT_EQ(list->banner(), next);
}

TEST_F(ScoreRowsTest, PointsBeyondTheRowsFieldShowItsLargestValueNeverAWrappedOne) {
    Json huge = row(1, 0), bigger = row(2, 0), below = row(3, 0);
    // The low 32 bits of 2^40 and of 2^53 are all zero, so a wrapped value would read 0, which is
    // easy to tell from the expected limit.
    huge["zelvo"] = 1099511627776.0;       // 2^40
    bigger["zelvo"] = 9007199254740992.0;  // 2^53
    below["zelvo"] = -1099511627776.0;
    list->createFriends({record(huge), record(bigger), record(below)});
    ASSERT_EQ(list->rows().size(), 3u);
    // The limits of a signed 32-bit integer. Too large a value stops at the upper one, and too
    // small a value at the lower one.
    const std::int32_t expected[] = {2147483647, 2147483647, -2147483648};
    for (int i = 0; i < 3; ++i) {
        auto user = std::dynamic_pointer_cast<ScoreUser>(list->rows()[std::size_t(i)]);
        ASSERT_TRUE(user);
        EXPECT_EQ(user->zelvoPoints(), expected[i]) << i;
    }
}

TEST_F(ScoreRowsTest, AChakraListedTwiceShowsOneIcon) {
    Json chakra = {{"id", 4}, {"name", "Heart"}, {"icon_image", "http://127.0.0.1:9/c4.png"}};
    Json other = {{"id", 5}, {"name", "Throat"}, {"mini_icon", "http://127.0.0.1:9/c5m.png"}};
    // The order is 4, 5, 4: the repeated id is not adjacent to its first occurrence, so comparing
    // neighbours alone would not catch it.
    list->createFriends({record(row(1, 10, {{"chakras", Json::array({chakra, other, chakra})}})), record(row(2, 5))});
    auto user = std::dynamic_pointer_cast<ScoreUser>(list->rows()[0]);
    ASSERT_TRUE(user && user->chakras());
    const auto& icons = user->chakras()->icons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0]->id(), 4);
    // The second icon stands 16 px along, directly in the next slot, and the skipped third leaves
    // no further icon.
    EXPECT_EQ(icons[1]->x(), 16);
    EXPECT_EQ(icons[1]->picture()->externalUrl(), "http://127.0.0.1:9/c5m.png") << "the mini icon first";
    EXPECT_TRUE(user->chakras()->isFlattened());
    EXPECT_FALSE(user->chakras()->touchable());
    auto bare = std::dynamic_pointer_cast<ScoreUser>(list->rows()[1]);
    // The strip object exists even for a record without chakras, so code using it checks for empty
    // icons and not for null.
    EXPECT_TRUE(bare->chakras()->icons().empty()) << "no list: an empty strip";
}

// The achievements grid reads the player's chakras, the last of which is the one in progress.
class AchievementsGridTest : public ScoreFixture {
protected:
    void SetUp() override {
        ScoreFixture::SetUp();
        screen->visible(false);  // the machine would take the taps meant for the grid
    }
    // The player's chakra list: the opened ones, then the one in progress.
    void chakras(const std::vector<int>& ids) {
        // The last id becomes the chakra in progress and the rest become the opened ones: {1, 2,
        // 3} gives 1 and 2 opened and 3 in progress. The vector must not be empty, because back()
        // needs an element.
        Json opened = Json::array();
        for (int id : ids)
            opened.push_back(Json{{"id", id}, {"name", "Chakra " + std::to_string(id)}, {"color", "0x33cc33"},
                                  {"full_image", "http://127.0.0.1:9/c" + std::to_string(id) + ".png"}});
        // The copy must be taken before the erase on the next line removes that element from the
        // opened ones.
        Json inProgress = opened.back();
        opened.erase(opened.size() - 1);
        // The data goes in through the same parsing call that takes server responses, so the grid
        // reads it from the player's storage and needs no arguments.
        current()->resources()->chakras()->parseServerResponse(Json{{"chakras", opened}, {"current_chakra", inProgress}});
    }
    // Call chakras() first, then this, since the grid draws on the stored list. The caller has to
    // take the grid off the stage and dispose it.
    std::shared_ptr<achiev::Chakras> grid() {
        auto made = std::make_shared<achiev::Chakras>();
        director.stage().addChild(made);
        return made;
    }
    static std::vector<std::pair<double, double>> places(const achiev::Chakras& g) {
        std::vector<std::pair<double, double>> out;
        for (const auto& p : g.pictures()) out.push_back({p->x(), p->y()});
        return out;
    }
};

TEST_F(AchievementsGridTest, PicturesStandInOneRowUnderFiveElseInRowsOfSix) {
    struct Case {
        std::vector<int> ids;
        // The chakra in progress gets no picture, so {1} gives none and five ids give four, 120 px
        // apart. Eight ids give seven: six fill a row up to x = 600 and the seventh starts the
        // next at y = 180. In {1, 2, 1, 3} the opened ones are 1, 2, 1, and the repeat is dropped.
        std::vector<std::pair<double, double>> places;
    } cases[] = {
        {{1}, {}},
        {{1, 2, 3, 4, 5}, {{0, 40}, {120, 40}, {240, 40}, {360, 40}}},
        {{1, 2, 3, 4, 5, 6, 7, 8}, {{0, 40}, {120, 40}, {240, 40}, {360, 40}, {480, 40}, {600, 40}, {0, 180}}},
        {{1, 2, 1, 3}, {{0, 40}, {120, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ids.size());
        chakras(c.ids);
        auto g = grid();
        EXPECT_EQ(places(*g), c.places);
        ASSERT_TRUE(g->title());
        // The title and the rule are checked in every case, so they must be there even when the
        // grid holds no pictures.
        EXPECT_EQ(g->title()->text(), "Chakras");
        ASSERT_TRUE(g->rule());
        EXPECT_EQ(g->rule()->width(), 645);
        for (const auto& p : g->pictures()) EXPECT_TRUE(p->text()->visible());
        // Each case adds a new grid to the same stage, so the old one is removed and disposed
        // before the next is made.
        g->removeFromParent();
        g->dispose();
    }
}

TEST_F(AchievementsGridTest, ATapOpensThatChakrasInfoPopupInPlaceOfTheOneBefore) {
    // Id 9 is in progress, which leaves exactly six pictures: one full row, with the fifth at x =
    // 480.
    chakras({1, 2, 3, 4, 5, 6, 9});
    auto g = grid();
    ASSERT_EQ(g->pictures().size(), 6u);
    press(*g->pictures()[0]);
    ASSERT_TRUE(g->popups()->chakraPopup());
    // This fits the rule checked below for a picture that starts at 0 and is 120 wide: 0 + 0.6 *
    // 120 = 72.
    EXPECT_EQ(g->popups()->chakraPopup()->x(), 72);
    // The fifth picture, beside the open popup.
    press(*g->pictures()[4]);
    const auto& open = g->popups()->chakraPopup();
    ASSERT_TRUE(open);
    // Pressing a second picture must take the first popup out of the view, not merely cover it.
    EXPECT_EQ(g->popups()->view()->numChildren(), 1) << "one info popup at a time";
    // The bounds are taken in the popup view's own coordinates because the popup's x and y are
    // relative to that view. It opens 60% across the picture and 15 px below its top.
    const auto bounds = g->pictures()[4]->getBounds(g->popups()->view().get());
    EXPECT_DOUBLE_EQ(open->x(), bounds.x + 0.6 * bounds.width);
    EXPECT_DOUBLE_EQ(open->y(), bounds.y + 15);
    EXPECT_EQ(g->getChildIndex(g->popups()->view().get()), g->numChildren() - 1) << "over the pictures";
    g->removeFromParent();
    g->dispose();
}

}  // namespace
}  // namespace zelvo::test
