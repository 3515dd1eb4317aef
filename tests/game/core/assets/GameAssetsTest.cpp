/*
 * Loads the game's atlases from a map of file contents and checks the order of requests, the
 * progress and end events, the handling of broken files and the lookups that hand out textures,
 * images and clips. serveAll() fills the map with a description and a picture per atlas, and
 * loadAll() must succeed before lookups can find anything. GameAssets is a singleton, so a test
 * that loads in several rounds drops the instance before each one. The log is emptied by take(),
 * which lets each round judge its own reports.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Zelvo.h"
#include "core/assets/enums/AssetTextureEnums.h"
#include "game/core/assets/AssetsFixture.h"
#include "platform/canvas/BitmapData.h"

using namespace zelvo;
using zelvo::test::MemoryFetcher;
using zelvo::test::ScopedDevice;

namespace {

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// One opaque colour in a real PNG, since the load decodes what it is given.
std::vector<std::uint8_t> png(int w, int h) {
    return platform::canvas::BitmapData(w, h, true, 0xff336699).encodePNG();
}

// imagePath ties a description to its picture and must name a picture that was loaded. The
// sub-texture elements go in as they are, so a test can pass regions that do not fit.
std::string atlasXml(const std::string& image, const std::vector<std::string>& subTextures) {
    std::string xml = "<TextureAtlas imagePath=\"" + image + "\">";
    for (const auto& s : subTextures) xml += s;
    return xml + "</TextureAtlas>";
}

// Nothing is escaped here, so a name must not hold quotes or markup.
std::string sub(const std::string& name, int x, int y, int w, int h) {
    return "<SubTexture name=\"" + name + "\" x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) +
           "\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"/>";
}

// The order matters: the start-up files come first and the tournament files after them, which is
// the order the loader is expected to request them in.
std::vector<std::string> allAtlases() {
    std::vector<std::string> names;
    for (const auto* list : {&AssetTextureEnums::files(), &AssetTextureEnums::files_tournaments()})
        for (const auto& r : *list) names.push_back(r.file);
    return names;
}

class StartUpLoad : public zelvo::test::AssetsFixture {
  protected:
    // The paths the loader asks for begin with this directory, so each key in fetcher.files has to
    // begin with it too.
    StartUpLoad() { GameAssets::applicationDirectory("/install"); }

    // Every atlas as a 32 x 32 picture with four frames; the small atlas with clip frames too.
    void serveAll(const std::string& prefix = "resources/") {
        for (const auto& name : allAtlases()) {
            // The bell frames are listed as 10, 2, 1, so a clip that plays them as 1, 2, 10 must
            // have sorted them. bells.png matches the prefix "bell" but not "bell_". Each region
            // stays inside the 32 x 32 picture; nine.png ends exactly at its edge, 16 + 16 = 32.
            std::vector<std::string> subs = {
                sub("a.png", 0, 0, 8, 8),         sub("b.png", 8, 0, 8, 8),
                sub("bell_0010.png", 0, 8, 4, 4), sub("bell_0002.png", 4, 8, 4, 4),
                sub("bell_0001.png", 8, 8, 4, 4), sub("bells.png", 12, 8, 4, 4),
                sub("nine.png", 16, 16, 16, 16)};
            fetcher.files["/install/" + prefix + name + ".xml"] = bytes(atlasXml(name + ".png", subs));
            fetcher.files["/install/" + prefix + name + ".png"] = png(32, 32);
        }
    }

    MemoryFetcher fetcher;
};

}  // namespace

TEST(ZelvoDevice, TheDeviceClassComesFromTheSystemDescription) {
    // Letter case does not count, and ipad is looked for before iphone, since an iPad's
    // description can hold both words. Whatever names neither of them, even an empty description,
    // is android.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"iPhone OS 9.1 iPad4,1", "ipad"}, {"iphone ipad", "ipad"},   {"iPhone OS 9.1 iPhone7,2", "iphone"},
        {"Linux 6.1.0 x86_64", "android"}, {"Android 13", "android"}, {"", "android"},
    };
    for (const auto& [description, device] : cases) {
        ScopedDevice scoped(description);
        EXPECT_EQ(Zelvo::DEVICE(), device) << description;
    }
}

TEST_F(StartUpLoad, AtlasesQueueInOrderWithTheResourcesPrefixOnAndroidOnly) {
    for (const auto& [description, prefix] :
         std::vector<std::pair<std::string, std::string>>{{"Linux 6.1.0 x86_64", "resources/"},
                                                          {"iPhone OS 9.1 iPhone7,2", ""},
                                                          {"iPhone OS 9.1 iPad4,1", ""}}) {
        // The device has to be set before the load starts, because the path prefix follows from
        // it.
        ScopedDevice device(description);
        GameAssets::dropInstance();
        fetcher.requested.clear();
        // Files of earlier rounds stay in the map, so a load with the wrong prefix could still
        // succeed. The exact comparison of the requested paths is what would reveal it.
        serveAll(prefix);
        ASSERT_TRUE(loadAll()) << description;
        std::vector<std::string> expected;
        for (const auto& name : allAtlases()) {
            // Each atlas asks for its description first and its picture right after, before the
            // next atlas begins.
            expected.push_back("/install/" + prefix + name + ".xml");
            expected.push_back("/install/" + prefix + name + ".png");
        }
        EXPECT_EQ(fetcher.requested, expected) << description;
        // Fourteen atlases with two files each.
        EXPECT_EQ(expected.size(), 28u);
        EXPECT_EQ(expected.front(), "/install/" + prefix + "atlasBacks_286.xml");
        EXPECT_EQ(expected.back(), "/install/" + prefix + "tournaments_small_v002.png");
        EXPECT_TRUE(logs.take().empty());
    }
}

TEST_F(StartUpLoad, ProgressStaysBelowOneAndTheEndIsAnnouncedOnce) {
    serveAll();
    auto& assets = GameAssets::getInstance();
    std::vector<double> ratios;
    std::vector<std::string> order;
    assets.addEventListener(GameAssets::PROGRESS, [&](platform::core::Event& e) {
        const auto* p = e.dataAs<GameAssets::Progress>();
        // ASSERT_NE leaves just this lambda and not the test, which is enough to keep a null
        // pointer from being read below.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->bytesTotal, 1);
        // With a total of 1 the loaded amount is itself the ratio.
        ratios.push_back(p->bytesLoaded);
        order.push_back("progress");
    });
    assets.addEventListener(GameAssets::INITIALIZED, [&] { order.push_back("initialized"); });
    ASSERT_TRUE(loadAll());
    // Lets a further second and any posted work pass, so that a second announcement would be
    // caught by the count below.
    rt.advance(1000);
    rt.runPosted();
    ASSERT_FALSE(ratios.empty());
    for (std::size_t i = 0; i < ratios.size(); ++i) {
        // A ratio of 1 never appears; listeners learn of the end from INITIALIZED. Equal
        // neighbours are allowed, a step back is not.
        EXPECT_LT(ratios[i], 1.0);
        if (i > 0) {
            EXPECT_GE(ratios[i], ratios[i - 1]);
        }
    }
    EXPECT_EQ(std::count(order.begin(), order.end(), "initialized"), 1);
    EXPECT_EQ(order.back(), "initialized");
    EXPECT_NE(assets.getAtlas("small_320"), nullptr);
}

TEST_F(StartUpLoad, ReinitLoadsEveryAtlasAgainAndAnnouncesTheEndAgain) {
    serveAll();
    ASSERT_TRUE(loadAll());
    auto& assets = GameAssets::getInstance();
    const auto first = assets.getAtlas("small_320");
    ASSERT_NE(first, nullptr);
    int announced = 0;
    // Added after the first load, so it counts the second announcement alone. It also shows that
    // listeners survive reinit(), which replaces the manager but not the GameAssets object.
    assets.addEventListener(GameAssets::INITIALIZED, [&] { ++announced; });
    assets.reinit();
    EXPECT_EQ(assets.getAtlas("small_320"), nullptr);  // the old manager's atlases went with it
    ASSERT_TRUE(rt.waitFor([&] { return announced == 1; }, 20000));
    ASSERT_NE(assets.getAtlas("small_320"), nullptr);
    EXPECT_NE(assets.getAtlas("small_320"), first);
}

// The end of the load waits for the pictures decoded ahead on the decoder's threads (all but the
// three atlases drawn region by region, whose regions are cut instead): the first draw of an
// atlas takes its pixels, decoding nothing on the loop thread, and keeps no second copy.
TEST_F(StartUpLoad, ThePicturesAreDecodedBeforeTheEndIsAnnounced) {
    serveAll();
    // The byte and miss counters are shared by the whole process, so the test compares them with
    // values read beforehand and not with zero.
    const auto held = platform::media::PreparedPixels::heldBytes();
    ASSERT_TRUE(loadAll());
    EXPECT_GT(platform::media::PreparedPixels::heldBytes(), held);
    const auto misses = platform::media::PreparedPixels::misses();
    for (const auto& name : allAtlases()) {
        const auto atlas = GameAssets::getInstance().getAtlas(name);
        ASSERT_NE(atlas, nullptr) << name;
        // Reading the pixels is what takes the prepared ones over. A picture that was not ready
        // would raise the miss count, and one that was copied would leave the held bytes above
        // their start.
        EXPECT_FALSE(atlas->getTexture("a.png")->pixels().empty()) << name;
    }
    EXPECT_EQ(platform::media::PreparedPixels::misses(), misses);
    EXPECT_EQ(platform::media::PreparedPixels::heldBytes(), held);
}

TEST_F(StartUpLoad, ABrokenFileIsLoggedOnceAndTheRestLoad) {
    struct Case {
        const char* what;
        std::string file;  // under /install/resources/
        std::vector<std::uint8_t> content;
        bool remove = false;
    };
    // In the region case wide.png starts at x = 20 and is 20 wide, so it ends at 40 in a picture
    // 32 wide. The a.png beside it is valid, yet the whole atlas is refused.
    const std::vector<Case> cases = {
        {"a missing picture", "labels_263.png", {}, true},
        {"a picture that does not decode", "labels_263.png", bytes("not a picture")},
        {"malformed XML", "labels_263.xml", bytes("<TextureAtlas imagePath=\"labels_263.png\"><SubTexture")},
        {"a region outside its picture", "labels_263.xml",
         bytes(atlasXml("labels_263.png", {sub("a.png", 0, 0, 8, 8), sub("wide.png", 20, 0, 20, 8)}))},
        {"a description naming no loaded picture", "labels_263.xml", bytes(atlasXml("elsewhere.png", {}))},
    };
    for (const auto& c : cases) {
        // Each round starts from a new instance and a full set of good files, since the round
        // before removed or replaced one of them.
        GameAssets::dropInstance();
        fetcher.files.clear();
        serveAll();
        if (c.remove) {
            fetcher.files.erase("/install/resources/" + c.file);
        } else {
            fetcher.files["/install/resources/" + c.file] = c.content;
        }
        ASSERT_TRUE(loadAll()) << c.what;
        auto reports = logs.take();
        // One report for the atlas, even where one bad file also leaves its partner useless, as a
        // missing picture does to its description.
        ASSERT_EQ(reports.size(), 1u) << c.what;
        EXPECT_EQ(reports[0].category, "CLIENT");
        EXPECT_EQ(reports[0].type, "RESOURCES");
        EXPECT_EQ(reports[0].priority, "5");
        EXPECT_NE(reports[0].message.find("labels_263"), std::string::npos) << reports[0].message;
        EXPECT_NE(reports[0].message.find("ioError"), std::string::npos) << reports[0].message;
        auto& assets = GameAssets::getInstance();
        EXPECT_EQ(assets.getAtlas("labels_263"), nullptr) << c.what;
        // The other atlases hold an a.png too, so no image here shows that a label is not taken
        // from elsewhere.
        EXPECT_EQ(assets.getImageLabel("a.png"), nullptr) << c.what;
        EXPECT_NE(assets.getAtlas("small_320"), nullptr) << c.what;
        // This atlas is the last in the queue, so finding it proves that the load went on to the
        // end past the broken one.
        EXPECT_NE(assets.getAtlas("tournaments_small_v002"), nullptr) << c.what;
    }
}

TEST_F(StartUpLoad, LookupsGiveNoneForAMissingAtlasOrFrame) {
    serveAll();
    ASSERT_TRUE(loadAll());
    auto& assets = GameAssets::getInstance();
    const platform::display::Rectangle grid{4, 4, 8, 8};
    EXPECT_NE(assets.getImageFromAtlas("small_320", "a.png"), nullptr);
    EXPECT_NE(assets.getImageSmall("b.png"), nullptr);
    // A known atlas without the frame, an unknown atlas with a frame name that exists elsewhere,
    // and two empty names. Each gives null, and none of them writes to the log.
    for (const auto& [atlas, frame] : std::vector<std::pair<std::string, std::string>>{
             {"small_320", "missing.png"}, {"never_loaded", "a.png"}, {"", ""}}) {
        EXPECT_EQ(assets.getTextureFromAtlas(atlas, frame), nullptr) << atlas << " " << frame;
        EXPECT_EQ(assets.getImageFromAtlas(atlas, frame), nullptr);
        EXPECT_EQ(assets.getScale9ImageFromAtlas(atlas, frame, grid), nullptr);
    }
    EXPECT_EQ(assets.getAtlas("never_loaded"), nullptr);
    EXPECT_TRUE(logs.take().empty());
}

TEST_F(StartUpLoad, ClipsTakeTheFramesOfTheirPrefixInNameOrderAt20Fps) {
    serveAll();
    ASSERT_TRUE(loadAll());
    auto& assets = GameAssets::getInstance();
    auto atlas = assets.getAtlas("barrel_icons_295");
    auto clip = assets.getMovieClipFromAtlas("barrel_icons_295", "bell_");
    ASSERT_EQ(clip->numFrames(), 3);
    EXPECT_EQ(clip->fps(), 20);
    // Name order equals number order here because the numbers are padded with zeros to four
    // digits.
    EXPECT_EQ(clip->getFrameTexture(0), atlas->getTexture("bell_0001.png"));
    EXPECT_EQ(clip->getFrameTexture(1), atlas->getTexture("bell_0002.png"));
    EXPECT_EQ(clip->getFrameTexture(2), atlas->getTexture("bell_0010.png"));
    EXPECT_EQ(assets.getMovieClipFromAtlas("barrel_icons_295", "bell")->numFrames(), 4);  // "bells.png" too
    // Unlike the image lookups, which give null, a clip without frames throws, so callers must not
    // rely on a null check.
    EXPECT_THROW(assets.getMovieClipFromAtlas("barrel_icons_295", "lotos"), std::runtime_error);
    EXPECT_THROW(assets.getMovieClipFromAtlas("never_loaded", "bell"), std::runtime_error);
}

TEST_F(StartUpLoad, ImagesOfOneFrameShareItsTextureAndNineSlicesTakeTheirGrid) {
    serveAll();
    ASSERT_TRUE(loadAll());
    auto& assets = GameAssets::getInstance();
    auto first = assets.getImageFromAtlas("small_320", "a.png");
    auto second = assets.getImageFromAtlas("small_320", "a.png");
    ASSERT_NE(first, second);
    EXPECT_EQ(first->texture(), second->texture());
    EXPECT_EQ(first->texture(), assets.getTextureFromAtlas("small_320", "a.png"));
    // The texture belongs to the atlas and is shared by its images, so disposing one image must
    // leave it usable for the others.
    first->dispose();
    EXPECT_FALSE(second->texture()->disposed());

    // The grid leaves a border of 4 on each side of the 16 x 16 frame: 4 + 8 + 4 = 16.
    auto nine = assets.getScale9ImageFromAtlas("small_320", "nine.png", {4, 4, 8, 8});
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(nine->scale9Grid(), (platform::display::Rectangle{4, 4, 8, 8}));
    nine->width(100);
    nine->height(40);
    EXPECT_DOUBLE_EQ(nine->width(), 100);
    // Setting the width of a nine-slice lays its parts out anew and leaves the scale at 1, where
    // scaling would stretch the border too.
    EXPECT_DOUBLE_EQ(nine->scaleX(), 1);
}

TEST_F(StartUpLoad, AdditionalAtlasesAreAnsweredOnlyOnceTheStartUpLoadIsOver) {
    serveAll();
    auto& assets = GameAssets::getInstance();
    std::vector<std::string> heard;
    auto ask = [&](const std::string& tag, std::vector<std::string> names) {
        // The tag is captured by value because the answer can come long after this call has
        // returned.
        assets.LoadAdditionalAsset(names, [&heard, tag](const GameAssets::AdditionalAssets& a) {
            heard.push_back(tag + (a.progress == 1 && !a.error ? " ready" : " missing"));
        });
    };
    assets.addEventListener(GameAssets::INITIALIZED, [&] { heard.push_back("initialized"); });
    ask("before", {"tournament_buttons_v003", "tournaments_small_v002"});
    assets.initialize();
    ask("during", {"tournament_buttons_v003"});
    EXPECT_TRUE(heard.empty());
    rt.waitFor([&] { return heard.size() >= 3; }, 20000);
    // The end of the load is announced first, then the waiting requests are answered in the order
    // they were made, including the one made before initialize().
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "before ready", "during ready"}));
    ask("after", {"tournament_buttons_v003", "tournaments_small_v002"});
    EXPECT_EQ(heard.back(), "after ready");  // answered before the call returned
    // Once the load is over a name that was not loaded is also answered at once, as missing, and
    // does not wait for a later load.
    ask("absent", {"never_loaded"});
    EXPECT_EQ(heard.back(), "absent missing");
}

TEST(GameAssetsSingleton, OnlyGetInstanceMakesOne) {
    try {
        // Caught by hand because the text of the message is checked as well as its type.
        GameAssets stray(nullptr);
        FAIL() << "made without getInstance";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "GameAssets is a singleton class, use getInstance() instead");
    }
    EXPECT_EQ(&GameAssets::getInstance(), &GameAssets::getInstance());
    // There is no fixture to clean up after this test, so it drops the instance itself.
    GameAssets::dropInstance();
}
