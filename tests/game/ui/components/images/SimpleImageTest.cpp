// Pictures by path: the path loader's caches and the picture that shows them, plain or nine-slice.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/support/RemotePictures.h"
#include "ui/components/images/ExternalResourceImage.h"
#include "ui/components/images/SimpleImage.h"
#include "utils/DebugTrace.h"
#include "utils/LoaderForTest.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {
namespace {

using platform::display::Texture;
using test::pngOf;

// SetUp puts this into ShowLoadPath::SRC_PATH. It ends in a slash because the expected addresses
// are formed by plain joining, as in kBase + "chat_line.jpg".
const std::string kBase = "http://127.0.0.1/src_image/";

// Serves two pictures from the fake fetcher and records what the loaders report: textures go to
// got, trace lines to trace. The loader's caches, SRC_PATH and the trace sink are all shared
// beyond one test, so SetUp and TearDown must stay a matching pair; otherwise a texture cached by
// one test would answer the next one without a fetch.
class PathPictures : public test::RemoteFixture {
protected:
    void SetUp() override {
        saved = ShowLoadPath::SRC_PATH;
        ShowLoadPath::SRC_PATH = kBase;
        // The 30 x 20 size matters: the bitmap test expects a width of 30, and the plain picture
        // with no height set expects a height of 20.
        fetcher.serve(kBase + "chat_text_input.jpg", pngOf(30, 20, 0x445566));
        fetcher.serve("http://127.0.0.1/full/panel.png", pngOf(40, 40, 0x998877));
        // The sink holds this and writes into trace, so TearDown has to clear it before the
        // fixture is destroyed.
        DebugTrace::sink([this](const std::string& line) { trace.push_back(line); });
    }
    void TearDown() override {
        LoaderForTest::dropCaches();
        DynamicAssets::dropInstance();
        DebugTrace::sink(nullptr);
        ShowLoadPath::SRC_PATH = saved;
    }
    // A request whose answers are kept.
    std::shared_ptr<LoaderForTest> load(const std::string& path, const std::string& server = "empty") {
        // The loader is returned so that a test can cancel it. Tests that drop the result still
        // get their answer, so a request does not depend on the caller holding its loader.
        auto loader = std::make_shared<LoaderForTest>();
        loader->loadTexture(path, [this](const std::shared_ptr<Texture>& t) { got.push_back(t); }, server);
        return loader;
    }

    std::string saved;
    std::vector<std::shared_ptr<Texture>> got;
    std::vector<std::string> trace;
};

TEST_F(PathPictures, PathsGoUnderTheBaseAndFullUrlsAsTheyAreAndACachedPathAnswersAtOnce) {
    load("chat_text_input.jpg");
    load("http://127.0.0.1/full/panel.png", "");
    // Both first requests have to finish here, as the next part relies on the path being in the
    // cache already.
    ASSERT_TRUE(settle([&] { return got.size() == 2; }));
    EXPECT_EQ(fetcher.fetches(kBase + "chat_text_input.jpg"), 1);
    EXPECT_EQ(fetcher.fetches("http://127.0.0.1/full/panel.png"), 1);

    load("chat_text_input.jpg");
    EXPECT_EQ(got.size(), 3u);  // inside the call
    // The cache key is the path as the caller gave it, not the full address with the base in
    // front.
    EXPECT_EQ(got[2], LoaderForTest::sLoadedTexture().at("chat_text_input.jpg"));
    EXPECT_EQ(fetcher.totalFetches(), 2);
}

TEST_F(PathPictures, BitmapsByPathHaveACacheOfTheirOwnAndTexturesAreFoundByPath) {
    std::vector<std::shared_ptr<const LoaderForTest::Bitmap>> bitmaps;
    auto keep = [&](const std::shared_ptr<const LoaderForTest::Bitmap>& b) { bitmaps.push_back(b); };
    auto first = std::make_shared<LoaderForTest>();
    first->loadBitmap("chat_text_input.jpg", keep);
    ASSERT_TRUE(settle([&] { return bitmaps.size() == 1; }));
    EXPECT_EQ(bitmaps[0]->width, 30);
    // Pixels are read as alpha, red, green, blue: the served colour 0x445566 comes back with a
    // full alpha byte in front, 0xFF445566.
    EXPECT_EQ(bitmaps[0]->at(5, 5), 0xFF445566u);
    // A bitmap is not a texture: the texture cache and its lookup know nothing of it.
    EXPECT_EQ(LoaderForTest::getTextureByPath("chat_text_input.jpg"), nullptr);

    // A new loader object finds the first one's bitmap, so the cache belongs to the class and not
    // to a loader. The callback gets the same pointer, not a copy.
    auto again = std::make_shared<LoaderForTest>();
    again->loadBitmap("chat_text_input.jpg", keep);
    ASSERT_EQ(bitmaps.size(), 2u);  // inside the call
    EXPECT_EQ(bitmaps[1], bitmaps[0]);
    EXPECT_EQ(fetcher.fetches(kBase + "chat_text_input.jpg"), 1);

    load("chat_text_input.jpg");
    ASSERT_TRUE(settle([&] { return got.size() == 1; }));
    EXPECT_EQ(LoaderForTest::getTextureByPath("chat_text_input.jpg"), got[0]);
}

TEST_F(PathPictures, TwoEarlyRequestsLoadTwiceAndTheLaterReplacesTheCachedTexture) {
    load("chat_text_input.jpg");
    load("chat_text_input.jpg");
    // Neither request found a cached texture, so each makes a texture of its own. The first
    // receiver keeps got[0] even though the cache ends up with got[1].
    ASSERT_TRUE(settle([&] { return got.size() == 2; }));
    EXPECT_NE(got[0], got[1]);
    EXPECT_EQ(LoaderForTest::sLoadedTexture().at("chat_text_input.jpg"), got[1]);
    // The two loads share one transfer of the address.
    EXPECT_EQ(fetcher.fetches(kBase + "chat_text_input.jpg"), 1);
}

TEST_F(PathPictures, AFailureTracesCachesNothingAndACancelledRequestHearsNothing) {
    auto missing = load("none.png");
    auto cancelled = load("chat_text_input.jpg");
    // Cancelling silences the callback but does not stop the load: the wait below still expects
    // the texture in the cache.
    cancelled->cancel();
    ASSERT_TRUE(settle([&] { return LoaderForTest::sLoadedTexture().count("chat_text_input.jpg") == 1 && !trace.empty(); }));
    // Runs whatever is still posted, so that an empty got means no answer came, not that it was
    // checked too early.
    rt.runPosted();
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(LoaderForTest::sLoadedTexture().count("none.png"));
    EXPECT_NE(trace.back().find("none.png"), std::string::npos);
}

TEST_F(PathPictures, XmlIsCheckedAndCachedAndAtlasesAreKeptByName) {
    fetcher.serve(kBase + "sheet.xml", {'<', 'T', 'e', 'x', 't', 'u', 'r', 'e', 'A', 't', 'l', 'a', 's', '/', '>'});
    // The broken file is served like the good one, so it is refused for its content and not for a
    // failed fetch.
    fetcher.serve(kBase + "broken.xml", {'n', 'o', 't', ' ', '<', 'x'});
    std::vector<std::string> xml;
    auto keep = [&](const std::shared_ptr<const std::string>& x) { xml.push_back(*x); };
    std::make_shared<LoaderForTest>()->loadXML("sheet.xml", keep);
    std::make_shared<LoaderForTest>()->loadXML("broken.xml", keep);
    // The good file gives one callback; the broken one gives one trace line and no callback.
    ASSERT_TRUE(settle([&] { return xml.size() == 1 && trace.size() == 1; }));
    std::make_shared<LoaderForTest>()->loadXML("sheet.xml", keep);
    EXPECT_EQ(xml.size(), 2u);
    EXPECT_FALSE(LoaderForTest::sLoadedXML().count("broken.xml"));

    auto first = LoaderForTest::createTextureAtlas("sheet.png", Texture::fromColor(4, 4, 0xFFFFFFFF), xml[0]);
    // The name alone decides. The 8 x 8 texture passed here is ignored and the atlas over the 4 x
    // 4 one is returned, hence the width of 4 below.
    auto again = LoaderForTest::createTextureAtlas("sheet.png", Texture::fromColor(8, 8, 0xFF000000), xml[0]);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->texture()->width(), 4);
}

TEST_F(PathPictures, ANineSliceSetBeforeTheTextureOrAfterAPlainOneShowsAtTheSizeSet) {
    auto early = std::make_shared<SimpleImage>();
    // In the 30 x 20 texture this centre leaves borders of 10 left and right, 5 above and 5 below.
    early->scaleRectangle({10, 5, 10, 10});
    early->currentWidth(120);
    early->currentHeight(35);
    early->createImg("chat_text_input.jpg");
    auto plain = std::make_shared<SimpleImage>();
    plain->currentWidth(60);
    plain->createImg("chat_text_input.jpg");
    ASSERT_TRUE(settle([&] { return early->shown() && plain->shown(); }));
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::display::Scale9Image>(early->shown()));
    EXPECT_DOUBLE_EQ(early->width(), 120);
    EXPECT_DOUBLE_EQ(early->height(), 35);
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::display::Image>(plain->shown()));
    EXPECT_DOUBLE_EQ(plain->width(), 60);
    EXPECT_DOUBLE_EQ(plain->height(), 20);  // a height not set keeps the texture's

    plain->currentHeight(50);
    // The texture is already there, so the rebuild happens inside this call with no wait. The
    // single child checked at the end shows that the plain picture was taken out.
    plain->scaleRectangle({10, 5, 10, 10});  // rebuilt as nine-slice
    ASSERT_TRUE(std::dynamic_pointer_cast<platform::display::Scale9Image>(plain->shown()));
    EXPECT_DOUBLE_EQ(plain->height(), 50);
    EXPECT_EQ(plain->numChildren(), 1);
}

TEST_F(PathPictures, ADisposedPictureIgnoresItsLoadAndAMissingFrameShowsNothing) {
    auto gone = std::make_shared<SimpleImage>();
    gone->createImg("chat_text_input.jpg");
    gone->dispose();
    auto none = std::make_shared<SimpleImage>();
    none->createFromTexture("no_such_atlas", "frame.png");
    EXPECT_FALSE(none->shown());
    // The disposed picture can give no sign of its own, so the test waits for the cache, which its
    // load still fills.
    ASSERT_TRUE(settle([&] { return LoaderForTest::sLoadedTexture().count("chat_text_input.jpg") == 1; }));
    rt.runPosted();
    EXPECT_EQ(gone->numChildren(), 0);
}

TEST_F(PathPictures, AResourcePictureFetchesABareFileNameUnderTheBase) {
    EXPECT_EQ(ExternalResourceImage::resolve("chat_line.jpg"), kBase + "chat_line.jpg");
    EXPECT_EQ(ExternalResourceImage::resolve("http://127.0.0.1/c/chakra_1.png"), "http://127.0.0.1/c/chakra_1.png");
    fetcher.serve(kBase + "chat_line.jpg", pngOf(3, 3, 0x111111));
    auto line = std::make_shared<ExternalResourceImage>();
    int loaded = 0;
    line->addEventListener(ExternalImage::LOADED, [&] { ++loaded; });
    line->init("chat_line.jpg", true);
    rt.advance(200);
    ASSERT_TRUE(settle([&] { return loaded == 1; }));
    EXPECT_EQ(line->externalUrl(), kBase + "chat_line.jpg");
}

}  // namespace
}  // namespace zelvo

#include "platform/display/Director.h"
#include "ui/components/images/TouchImage.h"

namespace zelvo {
namespace {

TEST_F(PathPictures, ATouchPictureGrowsByAPixelEachSideWhileHoveredAndReportsTaps) {
    platform::display::Director director{rt, 1100, 724};
    fetcher.serve("http://127.0.0.1/amulets/fire.png", pngOf(38, 38, 0xCC2200));
    auto picture = director.stage().addChild(std::make_shared<TouchImage>());
    // The loaded picture is 38 x 38, so it covers x 0 to 38 and y 100 to 138; the first pointer
    // position, (10, 110), lies inside.
    picture->y(100);  // x stays 0: recorded from the current x at the first hover
    std::vector<std::string> heard;
    picture->onRollOverCallback([&](TouchImage&) { heard.push_back("over"); });
    picture->onRollOutCallback([&](TouchImage&) { heard.push_back("out"); });
    picture->touchCallback([&](platform::display::TouchEvent&) { heard.push_back("tap"); });
    picture->createImg("fire.png", "http://127.0.0.1/amulets/");
    rt.advance(200);
    // The sizes checked below come from the loaded picture, so it must have arrived before the
    // pointer moves.
    ASSERT_TRUE(settle([&] { return picture->externalImage()->image() != nullptr; }));
    EXPECT_FALSE(picture->externalImage()->autoDispose());

    auto& stage = director.stage();
    stage.pointerMove(10, 110, 0, true);
    EXPECT_DOUBLE_EQ(picture->width(), 40);
    EXPECT_DOUBLE_EQ(picture->height(), 40);
    EXPECT_DOUBLE_EQ(picture->x(), -1);
    EXPECT_DOUBLE_EQ(picture->y(), 99);
    stage.pointerMove(12, 112, 0, true);  // still hovered: nothing more
    stage.pointerDown(12, 112, 1, false);
    stage.pointerUp(12, 112, 1, false);
    // Leaving restores the recorded place and size: 40 back to 38, -1 to 0, 99 to 100. Growing
    // again on the second move would have shown up in these numbers or as a second "over".
    stage.pointerMove(600, 600, 0, true);
    EXPECT_DOUBLE_EQ(picture->width(), 38);
    EXPECT_DOUBLE_EQ(picture->x(), 0);
    EXPECT_DOUBLE_EQ(picture->y(), 100);
    EXPECT_EQ(heard, (std::vector<std::string>{"over", "tap", "out"}));
}

}  // namespace
}  // namespace zelvo
