// The friends and strangers lists on the virtual clock: the order of their rows, the chain
// partner's hidden row, status changes, the window marks, popup anchors and the invite row.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/gameViews/StageFriendList/PlayerRowFixture.h"
#include "game/support/RemotePictures.h"
#include "gameViews/StageFriendList/lists/FriendList.h"
#include "gameViews/StageFriendList/lists/InviteButton.h"
#include "gameViews/StageFriendList/lists/StrangerList.h"
#include "ui/components/buttons/SmallPurpleButton.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo::test {
namespace {

// Both lists hang in the same holder. A test adds players with the helpers below, changes their
// status or the chain, and compares the rows as one string from order().
class PlayerListsTest : public PlayerRowFixture {
protected:
    void SetUp() override {
        PlayerRowFixture::SetUp();
        // 260 is five row pitches of 52, which the window test counts on.
        friends->listHeight(260);
        strangers->listHeight(260);
        holder->addChild(friends);
        holder->addChild(strangers);
    }
    void TearDown() override {
        // The lists go before the base fixture takes the holder off the stage. The two shared
        // instances are reset so that no post or picture loader carries over into the next test.
        friends->dispose();
        strangers->dispose();
        SharingObjectManager::getInstance().clear();
        AvatarLoader::dropInstance();
        PlayerRowFixture::TearDown();
    }

    // A friend who plays the game (offline), an invitable friend, a stranger.
    std::shared_ptr<PlayerVO> friendOf(const std::string& name, bool online = false) {
        return keep(person(++nextId_, name, {{"is_online", online}}));
    }
    std::shared_ptr<PlayerVO> invitable(const std::string& name) {
        // The counter is shared by all three helpers, so ids stay unique; an invitable friend gets
        // the negative of his, such as -501 for the first.
        return keep(person(-(++nextId_), name, {{"in_game", false}}));
    }
    std::shared_ptr<PlayerVO> stranger(const std::string& name, bool online = true) {
        return keep(person(++nextId_, name, {{"is_friend", false}, {"is_online", online}}));
    }
    std::shared_ptr<PlayerVO> keep(std::shared_ptr<PlayerVO> p) {
        names_[p.get()] = p->name();
        return p;
    }
    // The names of the shown rows from the top ("invite" for the invite row).
    static std::string order(const FriendList& list) {
        // Rows are read by their position, since players() is not in screen order: the invite row
        // is its first entry yet stands last on screen.
        std::vector<std::shared_ptr<PlayerController>> shown;
        for (const auto& r : list.players())
            if (r->view()->visible()) shown.push_back(r);
        // A stable sort keeps rows of equal height in list order, so the string is the same on
        // each run.
        std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a->view()->y() < b->view()->y(); });
        std::string out;
        for (const auto& r : shown) {
            if (!out.empty()) out += " ";
            out += r->isOtherUser() ? "invite" : r->friend_()->name();
        }
        return out;
    }
    // The row of a player.
    static std::shared_ptr<PlayerController> rowOf(const FriendList& list, const std::shared_ptr<IPlayer>& p) {
        // Players are matched by pointer and the invite row is passed over. The result is null for
        // a player without a row, so callers that use it at once must have added him.
        for (const auto& r : list.players())
            if (!r->isOtherUser() && r->friend_() == p) return r;
        return nullptr;
    }
    // Marks the player online a millisecond after the one before.
    void comesOnline(const std::shared_ptr<IPlayer>& p) {
        // Without the step two players would share one time, and the order by last online time
        // could not tell them apart.
        ms(1);
        p->isOnline(true);
    }

    std::shared_ptr<FriendList> friends = std::make_shared<FriendList>();
    std::shared_ptr<StrangerList> strangers = std::make_shared<StrangerList>();

private:
    int nextId_ = 500;
    std::map<const IPlayer*, std::string> names_;
};

TEST_F(PlayerListsTest, FriendsComeOnlineFirstThenInvitableWithOfflineWovenInThenTheInviteRow) {
    const auto a = friendOf("A"), b = friendOf("B"), c = friendOf("C");
    IPlayerList::Players players{a, b, c};
    for (const char* n : {"I1", "I2", "I3", "I4", "I5"}) players.push_back(invitable(n));
    for (const char* n : {"F1", "F2", "F3"}) players.push_back(friendOf(n));
    friends->addUsers(players);
    comesOnline(b);
    comesOnline(a);
    comesOnline(c);
    // The times changed after the rows were laid out, so they are placed anew before the order is
    // read.
    friends->reposition();
    // The last to come online leads, hence C A B. One offline friend follows each two invitable
    // ones: I1 I2 F1, I3 I4 F2. I5 is left without a pair, and F3 closes the group.
    EXPECT_EQ(order(*friends), "C A B I1 I2 F1 I3 I4 F2 I5 F3 invite");
    // Eleven players and the invite row.
    EXPECT_EQ(friends->getCountItems(), 12);
    // Rows stand one pitch apart.
    EXPECT_DOUBLE_EQ(rowOf(*friends, a)->view()->y(), 52);
    // The invite row takes slot 11, so it stands at 572.
    EXPECT_DOUBLE_EQ(friends->players().front()->view()->y(), 11 * 52);
}

TEST_F(PlayerListsTest, TwoInvitableFriendsWeaveNoOfflineFriendIn) {
    friends->addUsers({invitable("I1"), invitable("I2"), friendOf("F1"), friendOf("F2"), friendOf("F3")});
    EXPECT_EQ(order(*friends), "I1 I2 F1 F2 F3 invite");
}

TEST_F(PlayerListsTest, TheChainPartnerIsHiddenInEachGroupAndComesBackInPlace) {
    const auto a = friendOf("A", true), b = friendOf("B", true);
    const auto i1 = invitable("I1"), i2 = invitable("I2"), i3 = invitable("I3");
    const auto f1 = friendOf("F1"), f2 = friendOf("F2"), f3 = friendOf("F3");
    friends->addUsers({a, b, i1, i2, i3, f1, f2, f3});
    // The clock does not move between A and B, and they keep the order in which they were added.
    // This string is what each case must return to.
    const std::string all = order(*friends);
    EXPECT_EQ(all, "A B I1 I2 F1 I3 F2 F3 invite");

    // The partners are an online friend, an offline one woven between the invitable rows, and an
    // offline one at the end.
    struct Case {
        std::shared_ptr<PlayerVO> partner;
        const char* shown;
    } cases[] = {
        {a, "B I1 I2 F1 I3 F2 F3 invite"},
        {f1, "A B I1 I2 F2 I3 F3 invite"},  // the woven row's place goes to the next offline friend
        {f3, "A B I1 I2 F1 I3 F2 invite"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner->name());
        // The row is hidden and not removed: the others close the gap, while rowOf() still finds
        // it.
        friends->enableChain(c.partner);
        EXPECT_EQ(order(*friends), c.shown);
        EXPECT_FALSE(rowOf(*friends, c.partner)->view()->visible());
        // The hidden row still answers with its own place.
        const auto anchor = friends->calculatePopupPoint(c.partner->id());
        ASSERT_TRUE(anchor);
        EXPECT_DOUBLE_EQ(anchor->y, rowOf(*friends, c.partner)->calculatePopupPoint().y);
        friends->disableChain();
        EXPECT_EQ(order(*friends), all);
    }
    // An id without a row gives no anchor at all.
    EXPECT_FALSE(friends->calculatePopupPoint(4242));

    // A partner without a row gets one, marked online, and stays hidden.
    const auto newcomer = friendOf("N");
    ms(1);  // seen online after A and B
    friends->enableChain(newcomer);
    EXPECT_TRUE(newcomer->isOnline());
    // The new row exists although the order below does not show it. It appears once the chain
    // ends, and first, because N was seen online last.
    EXPECT_TRUE(friends->isExists(newcomer->id()));
    EXPECT_EQ(order(*friends), all);
    friends->disableChain();
    EXPECT_EQ(order(*friends), "N A B I1 I2 F1 I3 F2 F3 invite");
}

TEST_F(PlayerListsTest, StrangersStandByTheLastTimeTheyCameOnline) {
    const auto s1 = stranger("S1", false), s2 = stranger("S2", false), s3 = stranger("S3");
    strangers->addUsers({s1, s2, s3});
    comesOnline(s2);
    comesOnline(s1);
    strangers->reposition();
    // S3 was online from the start, but S2 and then S1 came online later, so both stand above it.
    EXPECT_EQ(order(*strangers), "S1 S2 S3");
    // Three players make three rows: this list has no invite row.
    EXPECT_EQ(strangers->getCountItems(), 3);
    strangers->enableChain(s2);
    EXPECT_EQ(order(*strangers), "S1 S3");
    strangers->disableChain();
    EXPECT_EQ(order(*strangers), "S1 S2 S3");
}

TEST_F(PlayerListsTest, APlayerGetsOneRowHoweverOftenAdded) {
    const auto a = friendOf("A");
    // The calls run through the ways a player can get a row: adding him twice at once, adding him
    // again, a status change and a chain. The count of 2 is A and the invite row.
    friends->addUsers({a, a});
    friends->addUsers({a});
    friends->setOnlineStatus(a);
    friends->enableChain(a);
    friends->disableChain();
    EXPECT_EQ(friends->getCountItems(), 2);
    const auto s = stranger("S");
    strangers->addUsers({s, s});
    strangers->setOnlineStatus(s);
    EXPECT_EQ(strangers->getCountItems(), 1);
}

TEST_F(PlayerListsTest, AListWithoutFriendsHoldsOnlyTheInviteRow) {
    friends->addUsers({});
    EXPECT_EQ(friends->getCountItems(), 1);
    // A second call must not add another invite row.
    friends->createInviteButton();
    EXPECT_EQ(friends->getCountItems(), 1);
    const auto& inviteRow = friends->players().front();
    EXPECT_TRUE(inviteRow->isOtherUser());
    EXPECT_DOUBLE_EQ(inviteRow->lastOnlineStatusUpdate(), -1);
    // The invite row has a player object too, with id 0, so a null check does not tell it from the
    // others; isOtherUser() does.
    ASSERT_TRUE(inviteRow->friend_());
    EXPECT_FALSE(inviteRow->friend_()->inGame());
    EXPECT_EQ(inviteRow->friend_()->id(), 0);
    EXPECT_EQ(strangers->getCountItems(), 0);
}

TEST_F(PlayerListsTest, TheWindowMarksRowsWhoseMiddleIsInside) {
    IPlayerList::Players players;
    for (int i = 0; i < 7; ++i) players.push_back(friendOf("F" + std::to_string(i)));
    friends->addUsers(players);
    const auto rowAt = [&](int k) { return rowOf(*friends, players[static_cast<std::size_t>(k)]); };
    // The numbers below need a height near 50: the middle of row k is then at about 52k + 25.
    ASSERT_NEAR(rowAt(0)->view()->height(), 50, 2);
    // 260 high at the top: rows 0 to 4 (the fifth at 208, its middle at about 233).
    for (int k = 0; k < 7; ++k) EXPECT_EQ(rowAt(k)->isVisible(), k <= 4) << k;
    // Scrolled by half a row: the first row's top is out, the sixth row's middle (285) is in.
    const double half = rowAt(0)->view()->height() / 2;
    // One more than half a row works for any height: the window's top passes the first middle by
    // 1, and its bottom passes the sixth row's middle by 1.
    friends->listYPosition(-(half + 1));
    EXPECT_FALSE(rowAt(0)->isVisible());
    EXPECT_TRUE(rowAt(1)->isVisible());
    EXPECT_TRUE(rowAt(5)->isVisible());
    EXPECT_FALSE(rowAt(6)->isVisible());
    // The invite row (slot 7) is marked too.
    friends->listYPosition(-7 * 52);
    // The window now spans 364 to 624. The invite row's middle, about 389, lies inside it.
    EXPECT_TRUE(friends->players().front()->isVisible());
    EXPECT_FALSE(rowAt(0)->isVisible());
}

TEST_F(PlayerListsTest, AStrangerWhoGoesOfflineLosesTheRowUntilAddedAnew) {
    const auto s = stranger("S");
    strangers->addUsers({s});
    // Holding the row keeps the object alive after the list drops it, so its missing view can be
    // checked.
    const auto gone = rowOf(*strangers, s);
    s->isOnline(false);
    strangers->setOfflineStatus(s);
    EXPECT_EQ(strangers->getCountItems(), 0);
    EXPECT_FALSE(gone->view());
    s->isOnline(true);
    // For a stranger, coming online does not create a row; only addUsers() brings him back.
    strangers->setOnlineStatus(s);
    EXPECT_EQ(strangers->getCountItems(), 0);
    strangers->addUsers({s});
    EXPECT_EQ(strangers->getCountItems(), 1);
    // A stranger never seen gets no row from an online change.
    strangers->setOnlineStatus(stranger("T"));
    EXPECT_EQ(strangers->getCountItems(), 1);
}

TEST_F(PlayerListsTest, AFriendWithoutARowGetsOneOnAnyStatusChange) {
    const auto on = friendOf("On"), off = friendOf("Off", true);
    // Here the list creates the row itself, unlike the strangers list. The call also sets the
    // player's own status: On starts offline and Off starts online, and both are turned round.
    friends->setOnlineStatus(on);
    EXPECT_TRUE(on->isOnline());
    friends->setOfflineStatus(off);
    EXPECT_FALSE(off->isOnline());
    EXPECT_TRUE(friends->isExists(on->id()));
    EXPECT_TRUE(friends->isOnline(on->id()));
    EXPECT_TRUE(friends->isExists(off->id()));
    EXPECT_FALSE(friends->isOnline(off->id()));
    EXPECT_EQ(order(*friends), "On Off invite");
    friends->removePlayer(on);
    EXPECT_FALSE(friends->isExists(on->id()));
    // Off and the invite row remain.
    EXPECT_EQ(friends->getCountItems(), 2);
}

TEST_F(PlayerListsTest, TheInviteRowSharesTheInvitationPost) {
    ScriptedFetcher fetcher{rt};
    platform::media::ImageDecoder decoder{rt, 1};
    const std::string picture = "http://127.0.0.1/res/share/invite.png";
    fetcher.serve(picture, pngOf(6, 4, 0x336699));
    app.shareSheet().offered(true);
    app.shareSheet().clear();
    const auto inviteRow = std::dynamic_pointer_cast<InviteButton>(friends->players().front());
    ASSERT_TRUE(inviteRow && inviteRow->button());
    EXPECT_EQ(inviteRow->button()->label(), "Invite Friends");
    // The button is triggered before a post is stored under its name, and must do nothing.
    inviteRow->button()->dispatchEventWith(BaseButton::TRIGGERED);
    EXPECT_TRUE(app.shareSheet().shares().empty()) << "no post, no share";

    // This call stores the post that the button looks up. Its picture starts loading, but sharing
    // does not wait for it.
    const auto post = SharingObjectManager::getInstance().getSharingObject(
        "invite_friends", Json{{"title", "Come play"}, {"description", "Spin <b>with</b> me"}, {"url", "http://x.test/i"},
                               {"image", picture}});
    inviteRow->button()->dispatchEventWith(BaseButton::TRIGGERED);
    ASSERT_EQ(app.shareSheet().shares().size(), 1u);
    EXPECT_EQ(app.shareSheet().shares()[0].subject, "Come play");
    // The text is the description, a line break and the address, with the markup left as it is.
    EXPECT_EQ(app.shareSheet().shares()[0].text, "Spin <b>with</b> me\nhttp://x.test/i");
    EXPECT_FALSE(app.shareSheet().shares()[0].pictureSize) << "the picture has not loaded";

    // Loading needs the runtime to run, so the test drives it until the post reports its picture,
    // for 5000 at most.
    ASSERT_TRUE(rt.waitFor([&] { return post->isLoaded(); }, 5000));
    inviteRow->button()->dispatchEventWith(BaseButton::TRIGGERED);
    ASSERT_EQ(app.shareSheet().shares().size(), 2u);
    // Shares add up, so the second is at index 1. It carries the size of the 6 by 4 picture served
    // above.
    EXPECT_EQ(app.shareSheet().shares()[1].pictureSize, (std::make_pair(6, 4)));
    EXPECT_TRUE(popups->opened.empty()) << "the invite row opens no friend popup";
}

}  // namespace
}  // namespace zelvo::test
