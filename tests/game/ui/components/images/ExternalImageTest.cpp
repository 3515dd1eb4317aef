// Remote pictures on screen: sizes, one URL per picture, "loaded", sharing and disposal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/support/RemotePictures.h"
#include "ui/components/images/AvatarImage.h"
#include "ui/components/images/ExternalImage.h"

namespace zelvo {
namespace {

using test::pngOf;

const std::string kChakra = "http://127.0.0.1/res/chakra/chakra_2.png";
// Ends in the same file name as kChakra but is not served by SetUp. Pictures of it load only
// because textures are shared by file name, whatever the folder.
const std::string kOtherFolder = "http://127.0.0.1/res/big/chakra_2.png";
const std::string kAvatar = "http://127.0.0.1/graph/7/picture?width=80&height=80";

class ExternalImageTest : public test::RemoteFixture {
protected:
    void SetUp() override {
        fetcher.serve(kChakra, pngOf(40, 30, 0xAA3300));
        fetcher.serve(kAvatar, pngOf(80, 80, 0x3355AA));
    }
    // Both loaders are single instances that outlive a test. Without dropping them the next test
    // would find cached textures, old reference counts and old queue items.
    void TearDown() override {
        DynamicAssets::dropInstance();
        AvatarLoader::dropInstance();
    }

    // A size of 0 leaves that direction at the texture's own size. The listener is added before
    // the caller's init, since a cached picture sends LOADED from inside init. All pictures of a
    // test add to the one counter.
    std::shared_ptr<ExternalImage> picture(double w = 0, double h = 0) {
        auto p = std::make_shared<ExternalImage>();
        p->scaledWidth(w);
        p->scaledHeight(h);
        p->addEventListener(ExternalImage::LOADED, [this] { ++loadedEvents; });
        return p;
    }
    ::testing::AssertionResult loadBatch(const std::function<bool()>& done) {
        // Pictures that go through DynamicAssets need the clock moved on before their load can
        // settle; those of AvatarLoader settle without it.
        rt.advance(200);
        return settle(done);
    }
    int loadedEvents = 0;
};

TEST_F(ExternalImageTest, ScaledSizesApplyPerDirectionWhenThePictureIsBuilt) {
    struct Case {
        // The two directions are independent and the proportions are not kept: a width of 60 alone
        // turns 40 x 30 into 60 x 30.
        double w, h, wantW, wantH;
    } cases[] = {{0, 0, 40, 30}, {60, 0, 60, 30}, {0, 45, 40, 45}, {20, 10, 20, 10}};
    std::vector<std::shared_ptr<ExternalImage>> pictures;
    for (const auto& c : cases) {
        pictures.push_back(picture(c.w, c.h));
        pictures.back()->init(kChakra);
    }
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 4; }));
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        ASSERT_TRUE(pictures[i]->image());
        EXPECT_DOUBLE_EQ(pictures[i]->width(), cases[i].wantW) << i;
        EXPECT_DOUBLE_EQ(pictures[i]->height(), cases[i].wantH) << i;
    }
}

TEST_F(ExternalImageTest, ACachedPictureIsBuiltInsideInitAndLaterSizesChangeNothing) {
    auto first = picture();
    first->init(kChakra);
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 1; }));

    auto cached = picture();
    cached->init(kOtherFolder);  // same file name: the cached texture, at once
    // No loadBatch comes between init and this check, so the event must have been sent during init
    // itself.
    EXPECT_EQ(loadedEvents, 2);
    // The scaled sizes are read when the picture is built, so setting them now leaves the width at
    // 40.
    cached->scaledWidth(120);
    cached->scaledHeight(120);
    EXPECT_DOUBLE_EQ(cached->width(), 40);
    cached->init("http://127.0.0.1/res/other.png");  // one URL for its life
    EXPECT_EQ(cached->externalUrl(), kOtherFolder);
    EXPECT_EQ(cached->numChildren(), 1);
}

TEST_F(ExternalImageTest, AnEmptyUrlIsIgnoredAndALaterOneWorks) {
    auto p = picture();
    p->init("");
    // An empty URL does not use up the picture's single init, which is why the next call still
    // loads.
    EXPECT_FALSE(p->isInit());
    p->init(kChakra);
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 1; }));
}

TEST_F(ExternalImageTest, DisposingOnePictureLeavesTheOthersOfTheSameFileName) {
    auto a = picture();
    auto b = picture();
    b->autoDispose(false);
    a->init(kChakra);
    b->init(kOtherFolder);
    auto waiting = picture();
    waiting->init(kChakra);
    a->dispose();  // a was still waiting: its request goes, the others stay
    // Two events for three pictures: b and waiting are told, a is not.
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 2; }));
    EXPECT_TRUE(b->image() && waiting->image());
    auto texture = waiting->image()->texture();

    waiting->dispose();  // gives its reference back; b still draws the texture
    EXPECT_FALSE(texture->disposed());
    EXPECT_EQ(b->image()->texture(), texture);
}

TEST_F(ExternalImageTest, APictureDisposedBeforeItsTextureArrivesHearsNothing) {
    auto p = picture();
    p->init(kChakra);
    // The second picture keeps the load going after p is disposed, so the texture really arrives
    // and p has something to miss.
    auto other = picture();
    other->init(kChakra);
    p->dispose();
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 1; }));
    EXPECT_EQ(p->numChildren(), 0);
    // The key is the file name without folder or extension. The single reference is other's; p's
    // did not stay behind.
    EXPECT_EQ(DynamicAssets::getInstance().references("chakra_2"), 1);
}

TEST_F(ExternalImageTest, OptimizedPicturesAreFlattenedOnceShownButAvatarsNever) {
    auto p = picture();
    p->optimized(true);
    p->init(kChakra);
    auto avatar = std::make_shared<AvatarImage>();
    avatar->optimized(true);
    avatar->addEventListener(ExternalImage::LOADED, [this] { ++loadedEvents; });
    avatar->init(kAvatar);
    // One event comes from each loader, so both pictures are built before their flattening is
    // compared.
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 2; }));
    EXPECT_TRUE(p->isFlattened());
    EXPECT_FALSE(avatar->isFlattened());
}

TEST_F(ExternalImageTest, AvatarsOfOneAddressShareOneTextureWhichTheLastFrees) {
    auto a = std::make_shared<AvatarImage>();
    auto b = std::make_shared<AvatarImage>();
    for (auto& p : {a, b}) {
        p->addEventListener(ExternalImage::LOADED, [this] { ++loadedEvents; });
        p->init(kAvatar);
    }
    ASSERT_TRUE(settle([&] { return loadedEvents == 2; }));
    EXPECT_DOUBLE_EQ(a->width(), 80);
    EXPECT_EQ(a->image()->texture(), b->image()->texture());  // one texture per address
    // Held here so that its disposed flag can be read after both pictures have let go.
    auto texture = a->image()->texture();
    a->dispose();
    EXPECT_FALSE(texture->disposed()) << "the other picture still shows it";
    b->dispose();
    EXPECT_TRUE(texture->disposed());

    auto viaCache = std::make_shared<AvatarImage>();
    viaCache->init(kChakra, true);  // isFullUrl: through the texture cache
    // Adding the listener after init works only because this URL is not cached yet. With a cached
    // texture LOADED would be sent inside init and be missed.
    viaCache->addEventListener(ExternalImage::LOADED, [this] { ++loadedEvents; });
    ASSERT_TRUE(loadBatch([&] { return loadedEvents == 3; }));
    EXPECT_EQ(fetcher.fetches(kChakra), 1);
}

TEST_F(ExternalImageTest, AFailedAvatarLeavesThePictureAsItWas) {
    auto a = std::make_shared<AvatarImage>();
    a->addEventListener(ExternalImage::LOADED, [this] { ++loadedEvents; });
    a->init("http://127.0.0.1/graph/404/picture");
    // A failure sends no LOADED to wait for, so the test watches the queue item itself. It is the
    // first one, as the loader is dropped after each test.
    ASSERT_TRUE(settle([&] { return AvatarLoader::getInstance().resourceQueue()->items()[0]->failed(); }));
    // Runs what the failure may have posted, so that a late event or child would show in the
    // checks below.
    rt.runPosted();
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(a->numChildren(), 0);
}

}  // namespace
}  // namespace zelvo
