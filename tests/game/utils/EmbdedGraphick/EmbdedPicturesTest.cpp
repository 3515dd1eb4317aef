// The pictures built into the app: the background as bitmaps and as one cached texture, and the
// three sprite sheets as atlases cached by name.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/GameAssets.h"
#include "platform/display/Image.h"
#include "utils/DebugTrace.h"
#include "utils/EmbdedGraphick/EmbdedGraphic.h"
#include "utils/EmbdedGraphick/EmbdedMovie.h"
#include "utils/EmbdedGraphick/EmbdedTexture.h"

namespace zelvo {
namespace {

// Collects the debug trace for the length of a test.
struct TraceLines {
    // The sink keeps a pointer to this object, so a TraceLines must stay where it was built and
    // must not be copied or moved.
    TraceLines() {
        DebugTrace::sink([this](const std::string& line) { lines.push_back(line); });
    }
    // Without this the sink would write into a destroyed vector. It sets no sink rather than the
    // earlier one, so two of these cannot be nested.
    ~TraceLines() { DebugTrace::sink(nullptr); }
    std::vector<std::string> lines;
};

TEST(EmbdedPictures, TheBackgroundIsOneCachedTextureAndANewBitmapOnEachCall) {
    auto first = EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->width(), 1100);
    EXPECT_EQ(first->height(), 724);
    // Compares pointers: the second call has to return the very same texture.
    EXPECT_EQ(EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK), first);

    EmbdedGraphic graphic;
    auto a = graphic.bitmap(EmbdedGraphic::MAIN_BACK);
    auto b = graphic.bitmap(EmbdedGraphic::MAIN_BACK);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b) << "a new bitmap each time";
    // Equal by content, whereas the line above compares the pointers.
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->pixels(), first->pixels()) << "the texture holds the picture's pixels";
    // Paints over one copy and then asks for a fresh one. The check works as long as the picture's
    // own first pixel has another value than this.
    a->setPixel32(0, 0, 0xFF00FF00);
    EXPECT_NE(graphic.bitmap(EmbdedGraphic::MAIN_BACK)->getPixel32(0, 0), 0xFF00FF00u) << "bitmaps share nothing";

    // Made from b because a has just been painted on and would no longer match the cached
    // texture's pixels.
    auto fromBitmap = EmbdedTexture::imgTextureFromBitmap(*b);
    EXPECT_NE(fromBitmap, first) << "not cached";
    EXPECT_EQ(fromBitmap->pixels(), first->pixels());
}

TEST(EmbdedPictures, DisposingAnImageOfTheBackgroundLeavesTheTextureForTheNextRebuild) {
    // Held through the whole test, so the pointer comparison below cannot be fooled by a new
    // texture at a reused address.
    auto texture = EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK);
    ASSERT_NE(texture, nullptr);
    auto image = std::make_shared<platform::display::Image>(texture);
    // The image does not own the cached texture. If its disposal reached the texture, the next
    // caller would get a dead one from the cache.
    image->dispose();
    image.reset();
    auto again = EmbdedTexture::imgTextureFromName(EmbdedGraphic::MAIN_BACK);
    EXPECT_EQ(again, texture);
    EXPECT_FALSE(again->disposed());
    EXPECT_TRUE(again->hasPixels());
}

TEST(EmbdedPictures, ANameOfNoBuiltInPictureGivesNoneWithADebugLineAndCachesNothing) {
    TraceLines trace;
    EXPECT_EQ(EmbdedGraphic().bitmap("sOtherBack"), nullptr);
    EXPECT_EQ(EmbdedTexture::imgTextureFromName("sOtherBack"), nullptr);
    // One line from the bitmap call and one from the texture call. It is an ASSERT because the
    // next line indexes the list.
    ASSERT_EQ(trace.lines.size(), 2u);
    EXPECT_NE(trace.lines[0].find("sOtherBack"), std::string::npos);
    EXPECT_EQ(EmbdedTexture::imgTextureFromName("sOtherBack"), nullptr);
    EXPECT_EQ(trace.lines.size(), 3u) << "asked again, not answered from a cache";
}

TEST(EmbdedPictures, AtlasesAreCachedByNameAndAnyOtherNameGetsASandwatchOfItsOwn) {
    auto reel = EmbdedMovie::getTexture("reel");
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(EmbdedMovie::getTexture("reel"), reel);

    auto sandwatch = EmbdedMovie::getTexture("sandwatch");
    // A name without a sheet of its own falls back to the sandwatch sheet, but the atlas is cached
    // under the name that was asked for.
    auto other = EmbdedMovie::getTexture("hourglass");
    ASSERT_TRUE(sandwatch && other);
    EXPECT_NE(other, sandwatch);
    EXPECT_EQ(EmbdedMovie::getTexture("hourglass"), other);
    EXPECT_EQ(other->getNames(), sandwatch->getNames()) << "the sandwatch sheet";
    EXPECT_NE(other->texture(), sandwatch->texture()) << "uploaded again for that name";

    // Calling the builder directly goes past the cache, so even the sandwatch comes back as
    // another atlas.
    EmbdedMovie movie;
    EXPECT_NE(movie.sandwatch(), sandwatch) << "the builders make a new atlas each";
}

// Each sheet's frames, taken by their prefix, come in the order of their names and are all of it.
TEST(EmbdedPictures, EachSheetsFramesByPrefixComeInNameOrder) {
    const struct {
        const char* atlas;
        const char* prefix;
        std::size_t frames;
        const char* first;
    } sheets[] = {
        {"sandwatch", "people_sandwatch_", 24, "people_sandwatch_0001.png"},
        {"silverCoins", "silver_coins_", 12, "silver_coins_0001.png"},
        {"reel", "zelvo_reel_icon_small_f01_", 12, "zelvo_reel_icon_small_f01_0001.png"},
    };
    for (const auto& sheet : sheets) {
        auto atlas = EmbdedMovie::getTexture(sheet.atlas);
        ASSERT_NE(atlas, nullptr) << sheet.atlas;
        const auto names = atlas->getNames(sheet.prefix);
        // Stops here on a wrong count, so front() is never called on an empty list.
        ASSERT_EQ(names.size(), sheet.frames) << sheet.atlas;
        EXPECT_EQ(names.front(), sheet.first);
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << sheet.atlas;
        const auto textures = atlas->getTextures(sheet.prefix);
        // The two lists run in parallel: the texture at an index belongs to the name at the same
        // index.
        for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(textures[i], atlas->getTexture(names[i]));
    }
}

TEST(EmbdedPictures, ASheetWhoseFilesAreMissingGivesNoAtlasAndIsAskedForAgain) {
    TraceLines trace;
    // The directory is shared by the whole process, so it has to be put back for the tests that
    // follow. The checks in between are EXPECTs, which do not return early and skip the restore.
    const std::string saved = GameAssets::applicationDirectory();
    GameAssets::applicationDirectory("/nonexistent-zelvo-dir");
    // The name must be one that no other test asks for: an atlas already cached under it would be
    // returned here in spite of the missing files.
    EXPECT_EQ(EmbdedMovie::getTexture("no-such-sheet-yet"), nullptr);
    EXPECT_FALSE(trace.lines.empty());
    GameAssets::applicationDirectory(saved);
    // With the files back, the unknown name gets its sandwatch fallback. A cached failure would
    // still give null.
    EXPECT_NE(EmbdedMovie::getTexture("no-such-sheet-yet"), nullptr) << "nothing was cached";
}

}  // namespace
}  // namespace zelvo
