// The avatar: its two sizes known by identity, where its picture comes from, and the amulet
// badge that follows the worn amulet until it expires.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/ui/components/amulet/AmuletFixture.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/images/AvatarImage.h"
#include "ui/components/images/TouchImage.h"
#include "utils/settings/ZelvoSettings.h"

namespace zelvo {
namespace {

// Puts avatar views on the fixture's stage, answers their picture requests from a fake fetcher,
// and moves the runtime's clock to make amulets expire. Most tests build their view through
// avatar(), which sets size and id before initClass starts the picture and the badge. The base
// address for profile pictures is static state of the view, so the fixture swaps it for each test
// and puts it back. The last test needs no stage and checks how the settings arrive at that
// address.
const std::string kBase = "http://127.0.0.1/graph/";

class UserAvatarViewTest : public test::AmuletFixture {
protected:
    void SetUp() override {
        AmuletFixture::SetUp();
        // Read before it is overwritten. The base is static, so without the restore in TearDown
        // later tests would ask for pictures under kBase.
        saved = UserAvatarView::PROFILE_PICTURE_BASE();
        UserAvatarView::PROFILE_PICTURE_BASE(kBase);
    }
    void TearDown() override {
        UserAvatarView::PROFILE_PICTURE_BASE(saved);
        AmuletFixture::TearDown();
    }
    // A null size skips setSize and leaves the view at its default of 44 x 44. A null amulet gives
    // a view without a badge.
    std::shared_ptr<UserAvatarView> avatar(const UserAvatarView::Size* size, const std::string& url = "",
                                           const std::shared_ptr<IAmulet>& worn = nullptr, const std::string& id = "") {
        auto v = std::make_shared<UserAvatarView>();
        // Passes on the caller's own object, not a copy, so the view can tell BIG_AVATAR_SIZE from
        // an equal Size elsewhere in memory.
        if (size) v->setSize(*size);
        v->facebook_id(id);
        director.stage().addChild(v);
        v->initClass(url, worn);
        return v;
    }
    // Adds a lifetime in seconds to a still amulet, while rt.advance counts milliseconds: timed(1,
    // 2) has expired after advance(2100).
    static Json timed(int id, double seconds, int type = 1) {
        Json r = still(id, type);
        r["timer_seconds"] = seconds;
        return r;
    }
    std::string saved;
};

TEST_F(UserAvatarViewTest, TheSizesAreKnownByIdentityAndPlaceTheBadge) {
    auto small = avatar(nullptr, "", amulet(still()));
    EXPECT_EQ(small->currentWidth, 44);
    EXPECT_EQ(small->currentHeight, 44);
    ASSERT_TRUE(small->amuletComponent());
    EXPECT_EQ(small->amuletComponent()->size(), Amulet::SIZE_SMALL);
    // The badge's position is the avatar's side less 5: 44 - 5 = 39 here, and 60 - 5 = 55 for the
    // big avatar below.
    EXPECT_EQ(small->amuletComponent()->x(), 39);
    EXPECT_EQ(small->amuletComponent()->y(), 39);
    EXPECT_EQ(small->externalImage()->x(), 2);
    EXPECT_EQ(small->getChildIndex(small->amuletComponent()), 2) << "above the picture and the border";
    EXPECT_FALSE(small->border()->touchable());

    // Same values, different address: only the address of BIG_AVATAR_SIZE itself selects the big
    // layout.
    const UserAvatarView::Size copy = UserAvatarView::BIG_AVATAR_SIZE;
    auto equal = avatar(&copy, "", amulet(still()));
    EXPECT_EQ(equal->currentWidth, 44) << "an equal copy leaves the avatar small";
    EXPECT_EQ(equal->amuletComponent()->size(), Amulet::SIZE_SMALL);

    auto big = avatar(&UserAvatarView::BIG_AVATAR_SIZE, "", amulet(still()));
    EXPECT_EQ(big->currentWidth, 60);
    EXPECT_EQ(big->currentHeight, 60);
    EXPECT_EQ(big->amuletComponent()->size(), Amulet::SIZE_MIDDLE);
    EXPECT_EQ(big->amuletComponent()->x(), 55);
    EXPECT_EQ(big->amuletComponent()->y(), 55);
    // The badge's picture arrives asynchronously, so its offset is read only once the image is
    // there.
    ASSERT_TRUE(load([&] { return big->amuletComponent()->imageAmulet()->externalImage()->image() != nullptr; }));
    EXPECT_EQ(big->amuletComponent()->imageAmulet()->x(), -19);
}

TEST_F(UserAvatarViewTest, ThePictureComesFromTheProfileServiceTheUrlOrTheDefault) {
    const std::string url = "http://127.0.0.1/avatars/a.png";
    fetcher.serve(url, test::pngOf(50, 50, 0x102030));
    // The profile service is asked for 80 x 80, though the big avatar shows 60 x 60.
    fetcher.serve(kBase + "5/picture?width=80&height=80", test::pngOf(80, 80, 0x304050));
    // An id wins over a url, a url is used when the id is empty, and with neither nothing is
    // requested. The slashes in "12/../x" become %2F, so the id stays a single path segment under
    // the base.
    struct Case {
        std::string id, url, asked;
    } cases[] = {
        {"5", url, kBase + "5/picture?width=80&height=80"},
        {"", url, url},
        {"12/../x", "", kBase + "12%2F..%2Fx/picture?width=80&height=80"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id + " " + c.url);
        // The loader is a shared instance; dropping it keeps what one case loaded from changing
        // the fetches of the next.
        AvatarLoader::dropInstance();
        // The fetcher counts across all cases, so each one compares against its own starting
        // count.
        const int before = fetcher.totalFetches();
        auto v = avatar(&UserAvatarView::BIG_AVATAR_SIZE, c.url, nullptr, c.id);
        // The path keeps the url it was given even when an id decides the request, as in the first
        // case.
        EXPECT_EQ(v->mAvatarPath(), c.url);
        if (c.asked.empty()) {
            ASSERT_EQ(v->externalImage()->numChildren(), 1) << "the default avatar";
            EXPECT_EQ(v->externalImage()->getChildAt(0)->width(), 60);
            // Gives a late or posted request time to show up before checking that none was made.
            rt.advance(300);
            rt.runPosted();
            EXPECT_EQ(fetcher.totalFetches(), before);
        } else {
            settle([&] { return fetcher.fetches(c.asked) > 0; });
            EXPECT_EQ(fetcher.fetches(c.asked), 1);
            // Exactly one request in total, so with both id and url set the url is not fetched as
            // well.
            EXPECT_EQ(fetcher.totalFetches(), before + 1);
            // No answer is served for this id, so only its request can be checked.
            if (c.id != "12/../x") {
                ASSERT_TRUE(settle([&] { return v->externalImage()->image() != nullptr; }));
                EXPECT_EQ(v->externalImage()->image()->width(), 60) << "shown at the avatar's size";
            }
        }
        v->removeFromParent(true);
    }
}

TEST_F(UserAvatarViewTest, TheBadgeFollowsTheWornAmuletUntilItExpires) {
    auto v = avatar(nullptr, "", amulet(still()));
    ASSERT_TRUE(v->amuletComponent());
    v->createAmulet(amulet(still(21, AmuletVO::TYPE_SPECIAL)));
    EXPECT_FALSE(v->amuletComponent()) << "a special amulet has no badge";
    EXPECT_FALSE(v->followedAmulet());

    auto first = amulet(timed(1, 2));
    v->createAmulet(first);
    ASSERT_TRUE(v->amuletComponent());
    // 100 ms past the 2 s lifetime.
    rt.advance(2100);
    EXPECT_FALSE(v->amuletComponent()) << "an expired amulet's badge goes";
    EXPECT_EQ(v->numChildren(), 2) << "the picture and the border stay";

    auto older = amulet(timed(2, 3));
    auto newer = amulet(timed(3, 30));
    v->createAmulet(older);
    v->createAmulet(newer);
    // The older amulet expires at 3 s, inside the 4 s advanced next. A listener left on it would
    // take away the newer one's badge.
    EXPECT_FALSE(older->hasEventListener(AmuletVO::EVENT_EXPIRED));
    rt.advance(4000);
    ASSERT_TRUE(v->amuletComponent()) << "only the new amulet is followed";
    EXPECT_EQ(v->amuletComponent()->amulet(), newer);

    v->dispose();
    EXPECT_FALSE(newer->hasEventListener(AmuletVO::EVENT_EXPIRED));
    // Passes the newer amulet's 30 s lifetime, 4 s of which are already used, to show that its
    // expiry does nothing to a disposed view.
    rt.advance(30000);
    EXPECT_EQ(v->numChildren(), 0);
}

TEST_F(UserAvatarViewTest, TheBadgeIsTouchableAsClickableAmuletWasWhenItWasMade) {
    auto v = std::make_shared<UserAvatarView>();
    auto touched = std::make_shared<int>(0);
    // The handler holds its own share of the counter, so the count stays valid for as long as the
    // view keeps the handler.
    v->onAmuletTouchHandler([touched](const std::shared_ptr<IAmulet>&) { ++*touched; });
    v->initClass("", amulet(still()));
    EXPECT_FALSE(v->amuletComponent()->touchable());
    // The flag is read when a badge is made. Changing it leaves the present badge alone and takes
    // effect at the next createAmulet.
    v->clickableAmulet(true);
    EXPECT_FALSE(v->amuletComponent()->touchable()) << "until the next badge";
    v->createAmulet(amulet(still(8)));
    EXPECT_TRUE(v->amuletComponent()->touchable());
    ASSERT_TRUE(v->amuletComponent()->touchCallback());
    v->amuletComponent()->touchCallback()(nullptr);
    EXPECT_EQ(*touched, 1);
    v->dispose();
}

TEST(UserAvatarSettings, TheProfilePictureBaseIsASettingThatDefaultsToTheGraphBase) {
    using Json = platform::json::Json;
    EXPECT_EQ(ZelvoSettings().profilePictureService(), "http://127.0.0.1:8080/graph/");
    EXPECT_EQ(ZelvoSettings::fromJson(Json{{"graphBase", "http://127.0.0.1:9/g/"}}).profilePictureService(), "http://127.0.0.1:9/g/");
    // A profile base of its own wins over the graph base, and a missing final slash is added,
    // since the id is appended straight to the base.
    EXPECT_EQ(ZelvoSettings::fromJson(Json{{"graphBase", "http://127.0.0.1:9/g/"}, {"profilePictureBase", "http://127.0.0.1:9/p"}})
                  .profilePictureService(),
              "http://127.0.0.1:9/p/");
    EXPECT_THROW(ZelvoSettings::fromJson(Json{{"profilePictureBase", "file:///etc/"}}), std::invalid_argument);
}

}  // namespace
}  // namespace zelvo
