// The amulet offer's picture: a still picture, an animation decoded once per address and then
// played from the run's library, pictures that share an animation, and the failures that leave
// the picture empty.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/ui/components/amulet/AmuletFixture.h"
#include "gameViews/PopupWindows/shops/StoreAmuletImg.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Texture.h"
#include "sng/SNGAnimator.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "utils/globals/StoreItem.h"
#include "utils/loader/GlobalLibrary.h"

namespace zelvo {
namespace {

using test::animationLink;
using test::stillLink;

// Makes pictures on the stage and remembers them for disposal. The animation library is shared by
// the whole run, so it is emptied before and after each test; otherwise a fetch count could depend
// on which test ran earlier.
class StoreAmuletImgTest : public test::AmuletFixture {
protected:
    void SetUp() override {
        AmuletFixture::SetUp();
        GlobalLibrary::loadedTextures().clear();
    }
    void TearDown() override {
        // A picture that a test has already disposed is disposed a second time here, so dispose
        // has to bear being repeated. The pictures go before the library is emptied.
        for (auto& p : made) p->dispose();
        made.clear();
        GlobalLibrary::loadedTextures().clear();
        AmuletFixture::TearDown();
    }
    std::shared_ptr<StoreAmuletImg> make(const std::string& animation, bool clickable = false) {
        auto p = std::make_shared<StoreAmuletImg>(stillLink("middle"), 41, clickable, animation);
        director.stage().addChild(p);
        made.push_back(p);
        return p;
    }
    // Lets loads and decodes that may still come back do so.
    void drain() {
        rt.advance(500);
        rt.runPosted();
        // The condition is never true, so the whole wait is spent. That gives an unwanted load or
        // decode the time to show itself before a test states that none happened.
        rt.waitFor([] { return false; }, 300);
    }
    // An animator with no textures counts as not live, so one that was emptied cannot pass.
    static bool allLive(const SNGAnimator& animator) {
        for (const auto& t : animator.textures())
            if (t->root().disposed()) return false;
        return !animator.textures().empty();
    }

    std::vector<std::shared_ptr<StoreAmuletImg>> made;
};

TEST_F(StoreAmuletImgTest, WithoutAnAnimationItShowsTheStillPictureScaledToItsSize) {
    StoreItem item(Json{{"id", 41}, {"image", stillLink("middle")}});  // no "big_animations": none
    auto still = make(item.big_animations().value_or(""));
    // The size is set before the file has loaded and must be applied once the image exists.
    still->currentWidth(70);
    still->currentHeight(60);
    ASSERT_TRUE(still->picture());
    EXPECT_EQ(still->picture()->externalUrl(), stillLink("middle"));
    ASSERT_TRUE(load([&] { return still->picture()->image() != nullptr; }));
    EXPECT_EQ(still->picture()->image()->width(), 70);
    EXPECT_EQ(still->picture()->image()->height(), 60);
    EXPECT_FALSE(still->clip());
    EXPECT_FALSE(still->touchable()) << "not clickable: not touchable either";
    EXPECT_EQ(fetcher.fetches(animationLink("big")), 0);
    // A size has no effect on an animation.
    auto moving = make(animationLink("big"));
    moving->currentWidth(10);
    EXPECT_FALSE(moving->picture());
}

TEST_F(StoreAmuletImgTest, AnAnimationIsDecodedOnceAndTheNextPictureBuildsFromTheLibrary) {
    auto first = make(animationLink("big"));
    EXPECT_FALSE(first->picture()) << "an animated offer shows no still picture";
    // Decoding finishes later, so the clip is null until then.
    ASSERT_TRUE(load([&] { return first->clip() != nullptr; }));
    EXPECT_TRUE(first->clip()->loop());
    EXPECT_TRUE(first->clip()->isPlaying());
    EXPECT_TRUE(director.juggler().contains(first->clip()));
    EXPECT_EQ(first->clip()->fps(), first->animator()->defaultFps());
    EXPECT_EQ(first->clip()->x(), 0);
    // The library holds the very animator the picture plays, not a second decode of it.
    EXPECT_EQ(StoreAmuletImg::libraryAnimator(animationLink("big")), first->animator());
    EXPECT_EQ(fetcher.fetches(animationLink("big")), 1);

    // The store opened again in the same run: the clip is there at once, from the same frames.
    first->dispose();
    auto again = make(animationLink("big"));
    // Checked straight after making the picture, with no load in between: the clip must come from
    // the library.
    ASSERT_TRUE(again->clip());
    EXPECT_FALSE(again->loading());
    EXPECT_EQ(again->animator(), StoreAmuletImg::libraryAnimator(animationLink("big")));
    EXPECT_TRUE(allLive(*again->animator())) << "disposing the first picture freed nothing of the library's";
    // Waits first, so that a second fetch would have been counted.
    drain();
    EXPECT_EQ(fetcher.fetches(animationLink("big")), 1);
}

TEST_F(StoreAmuletImgTest, TwoPicturesDecodingOneFileEachKeepTheirOwnFramesWhenTheLaterReplacesTheEntry) {
    auto a = make(animationLink("middle"));
    // Made before the first has finished, so the library has nothing to offer yet and each picture
    // decodes for itself.
    auto b = make(animationLink("middle"));
    ASSERT_TRUE(load([&] { return a->clip() && b->clip(); }));
    ASSERT_NE(a->animator(), b->animator());
    const auto inLibrary = StoreAmuletImg::libraryAnimator(animationLink("middle"));
    ASSERT_TRUE(inLibrary == a->animator() || inLibrary == b->animator());
    // Which decode ends last is not fixed, so the test finds out whose animator was replaced
    // instead of assuming an order.
    auto replaced = inLibrary == a->animator() ? b : a;
    // The replaced animator lives on with its picture, which still draws its frames.
    EXPECT_TRUE(allLive(*replaced->animator()));
    frames(4);
    EXPECT_EQ(replaced->clip()->texture(), replaced->clip()->getFrameTexture(replaced->clip()->currentFrame()));
    EXPECT_FALSE(replaced->clip()->texture()->root().disposed());
    // The picture whose animator the library holds goes: the library keeps it.
    auto kept = replaced == a ? b : a;
    // Keeps the animator reachable after its picture is disposed, so that its textures can be
    // checked.
    const auto keptAnimator = kept->animator();
    kept->dispose();
    EXPECT_TRUE(allLive(*keptAnimator));
    EXPECT_TRUE(allLive(*replaced->animator()));
    // Further frames run while the replaced picture is still playing, after the other has gone.
    frames(2);
}

TEST_F(StoreAmuletImgTest, APictureDisposedWhileItsFileLoadsBuildsNothingButTheLibraryGetsTheAnimation) {
    // The file is held back before the picture is made, so that disposal surely falls in the
    // middle of the load.
    fetcher.hold(animationLink("small"));
    // The count before the picture exists; the same count at the end shows that no clip was put on
    // the clock for it.
    const int onClock = director.juggler().numObjects();
    auto p = make(animationLink("small"));
    rt.advance(50);
    EXPECT_TRUE(p->loading());
    p->dispose();
    p->removeFromParent();
    // With the stage, the list and the local pointer all letting go, an expired pointer proves
    // that the pending load does not keep the picture alive.
    std::weak_ptr<StoreAmuletImg> gone = p;
    made.clear();
    p.reset();
    EXPECT_TRUE(gone.expired());
    fetcher.release(animationLink("small"));
    ASSERT_TRUE(load([&] { return StoreAmuletImg::libraryAnimator(animationLink("small")) != nullptr; }));
    EXPECT_EQ(director.juggler().numObjects(), onClock);
    // The next picture plays it without loading.
    auto next = make(animationLink("small"));
    EXPECT_TRUE(next->clip());
    EXPECT_EQ(fetcher.fetches(animationLink("small")), 1);
}

TEST_F(StoreAmuletImgTest, AFileCutShortOrMissingLeavesThePictureEmpty) {
    const std::string cut = test::kRes + "sng/cut.amb";
    auto whole = test::animationOf(30);
    // Half of a valid animation arrives as a successful download, so the failure comes in
    // decoding; the missing file fails in the fetch itself.
    fetcher.serve(cut, std::vector<std::uint8_t>(whole.begin(), whole.begin() + long(whole.size() / 2)));
    const std::string missing = test::kRes + "sng/missing.amb";
    fetcher.fail(missing);
    for (const auto& address : {cut, missing}) {
        SCOPED_TRACE(address);
        auto p = make(address);
        drain();
        EXPECT_FALSE(p->loading());
        EXPECT_FALSE(p->clip());
        EXPECT_FALSE(p->picture());
        EXPECT_EQ(p->numChildren(), 0);
        // A failed address must leave no library entry, or a later picture would take it for a
        // finished animation.
        EXPECT_FALSE(StoreAmuletImg::libraryAnimator(address));
        // One fetch after the long wait: a failure is not retried.
        EXPECT_EQ(fetcher.fetches(address), 1);
    }
}

}  // namespace
}  // namespace zelvo
