// The share-post registry and the posts' pictures, on the virtual clock with a scripted fetcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/storage/EventRecorder.h"
#include "game/support/RemotePictures.h"
#include "utils/globals/GlobalChackra.h"
#include "utils/globals/ZelvoReel.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/sharing/SharingObjectManager.h"

namespace zelvo {
namespace {

using test::pngOf;
using zelvo::testing::EventRecorder;

const std::string kFirst = "http://127.0.0.1/res/share/first.png";
const std::string kSecond = "http://127.0.0.1/res/share/second.png";

// Builds a complete share record from two values: the title "first" also gives the description
// "first text" and the last part of the url, so a test can tell two posts apart by title alone.
Json post(const std::string& title, const std::string& image) {
    return {{"title", title}, {"description", title + " text"}, {"url", "http://127.0.0.1/" + title}, {"image", image}};
}

// The registry and the avatar loader are singletons that outlive a test, so posts are cleared on
// both sides of it and the loader is dropped at the end. Otherwise an id registered by one test
// would win over the record of the next.
class SharingObjectTest : public test::RemoteFixture {
protected:
    void SetUp() override {
        registry().clear();
        // The two pictures differ in size, so a width of 4 proves that the first one was loaded.
        fetcher.serve(kFirst, pngOf(4, 3, 0x336699));
        fetcher.serve(kSecond, pngOf(2, 2, 0x993366));
    }
    void TearDown() override {
        registry().clear();
        AvatarLoader::dropInstance();
    }
    static SharingObjectManager& registry() { return SharingObjectManager::getInstance(); }
};

TEST_F(SharingObjectTest, TheFirstRecordOfAnIdStaysAndLoadsItsPictureOnce) {
    const auto first = registry().getSharingObject("invite_friends", post("first", kFirst));
    // Listening after registration is early enough, because the picture arrives later, once
    // settle() lets the loader work.
    EventRecorder heard(*first, {SharingObject::COMPLETE});
    const auto again = registry().getSharingObject("invite_friends", post("second", kSecond));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->title(), "first");
    EXPECT_FALSE(first->isLoaded()) << "the picture comes later";

    // ASSERT stops the test here if the picture never comes, since the next line dereferences the
    // bitmap.
    ASSERT_TRUE(settle([&] { return first->isLoaded(); }));
    EXPECT_EQ(first->imageBitmap()->width, 4);
    ASSERT_EQ(heard.heard.size(), 1u);
    EXPECT_EQ(heard.dataAt<std::shared_ptr<SharingObject>>(0), first);
    EXPECT_EQ(fetcher.fetches(kFirst), 1);
    EXPECT_EQ(fetcher.fetches(kSecond), 0) << "a later record of the id loads nothing";

    // Asked without a value, the registered post; an id never registered gives none.
    EXPECT_EQ(registry().getSharingObject("invite_friends"), first);
    EXPECT_EQ(registry().getSharingObject("tournament"), nullptr);
}

TEST_F(SharingObjectTest, ResultPostsAreReplacedByANewRecordOtherIdsAreNot) {
    struct Case {
        std::string id;
        bool replaced;
    };
    // For the first two ids the second record makes a new post and fetches its picture; for
    // chackra_4 the second call hands back the first post and the count of kSecond does not move.
    for (const Case& c : {Case{"zelvo_wheel", true}, Case{"tournament", true}, Case{"chackra_4", false}}) {
        SCOPED_TRACE(c.id);
        registry().clear();
        AvatarLoader::dropInstance();
        // The fetcher counts over the whole test, so each case compares with the count at its own
        // start.
        const int before = fetcher.fetches(kSecond);
        const auto first = registry().getSharingObject(c.id, post("first", kFirst));
        const auto second = registry().getSharingObject(c.id, post("second", kSecond));
        // For an id that is not replaced, first and second are the same post, and the wait is for
        // one picture.
        ASSERT_TRUE(settle([&] { return first->isLoaded() && second->isLoaded(); }));
        EXPECT_EQ(second != first, c.replaced);
        EXPECT_EQ(registry().getSharingObject(c.id), second);
        EXPECT_EQ(second->title(), c.replaced ? "second" : "first");
        EXPECT_EQ(first->title(), "first") << "whoever holds the old post keeps it as it was";
        EXPECT_EQ(fetcher.fetches(kSecond) - before, c.replaced ? 1 : 0);
    }
}

TEST_F(SharingObjectTest, RecordsWithoutAPictureOrWithNullsAndReadersChanges) {
    // A null title reads as an empty string, and a key the post does not know does no harm.
    const auto bare = registry().getSharingObject("amulet_9", Json{{"title", nullptr}, {"image", ""}, {"other", 1}});
    EventRecorder heard(*bare, {SharingObject::COMPLETE});
    // A picture that is no web address (a file of the device) is never asked for.
    fetcher.serve("/etc/hosts", pngOf(1, 1, 0));
    const auto local = registry().getSharingObject("amulet_11", post("local", "/etc/hosts"));
    EXPECT_EQ(local->image(), "/etc/hosts");
    EXPECT_EQ(bare->title(), "");
    EXPECT_EQ(bare->image(), "");
    // A picture that fails leaves the post without one and announces nothing.
    fetcher.fail(kFirst);
    const auto failed = registry().getSharingObject("amulet_10", post("failed", kFirst));
    EventRecorder heardFailed(*failed, {SharingObject::COMPLETE});
    // A failed picture sends no event to wait for, so the test watches the loader's newest queue
    // item instead. That is the failing one, as the bare and the local post queue nothing.
    ASSERT_TRUE(settle([&] { return AvatarLoader::getInstance().resourceQueue()->items().back()->ended(); }));
    // Work posted when the item ended runs now, so a late COMPLETE would be heard before the
    // checks below.
    rt.runPosted();
    EXPECT_EQ(fetcher.totalFetches(), 1) << "an empty or local image is never asked for";
    EXPECT_FALSE(local->isLoaded());
    EXPECT_FALSE(bare->isLoaded());
    EXPECT_FALSE(failed->isLoaded());
    EXPECT_TRUE(heard.heard.empty());
    EXPECT_TRUE(heardFailed.heard.empty());

    // A reader's change is what the next reader gets.
    bare->description("You are 2nd");
    EXPECT_EQ(registry().getSharingObject("amulet_9")->description(), "You are 2nd");
}

TEST_F(SharingObjectTest, TheWheelRecordRegistersItsPostAndANullOneKeepsIt) {
    ZelvoReel empty(Json::object());
    // Without data the two reels still have values; the test fixes their sum and leaves the split
    // open.
    EXPECT_EQ(empty.firstReal() + empty.secondReal(), 9);
    EXPECT_EQ(empty.sharing_object(), nullptr);

    ZelvoReel reel(Json{{"firstReal", 3}, {"zelvoWheelShareObject", post("wheel", kFirst)}});
    ASSERT_TRUE(reel.sharing_object());
    EXPECT_EQ(reel.sharing_object(), registry().getSharingObject(ZelvoReel::SHARING_OBJECT_ID));
    const auto held = reel.sharing_object();
    // Writing null is no removal: the post set by the constructor stays.
    reel.zelvoWheelShareObject(nullptr);
    EXPECT_EQ(reel.sharing_object(), held);

    // A chakra's post: registered once under its id, later records of the id give the first.
    GlobalChackra chakra(Json{{"share_object", post("chakra", kSecond)}, {"id", 4}});
    GlobalChackra later(Json{{"id", 4}, {"share_object", post("later", kFirst)}});
    EXPECT_EQ(later.sharing_object(), chakra.sharing_object());
    ASSERT_TRUE(settle([&] { return chakra.sharing_object()->isLoaded() && held->isLoaded(); }));
    EXPECT_EQ(fetcher.fetches(kSecond), 1);
    // The one fetch is the wheel's. The later chakra record names the same picture, but its post
    // is dropped.
    EXPECT_EQ(fetcher.fetches(kFirst), 1);
}

}  // namespace
}  // namespace zelvo
