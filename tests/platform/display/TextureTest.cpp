/*
 * Checks textures from atlas to screen: regions cut from an atlas, premultiplied pixels and upload
 * versions, images stretched in nine parts, clips stepping through frames, and textures that are
 * drawn into. Drawn results are read from a QuadCollector, so positions and texture coordinates
 * compare as plain numbers. Tests make their own textures, but RenderTexture's backend is static,
 * so the last test clears it again after setting it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/RenderSupport.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextureAtlas.h"

using namespace platform::display;

namespace {
// The entries are out of name order, so sorted results cannot come from file order. bel.png and
// belt0001.png sort just before and just after the names starting with "bell", which catches a
// prefix search that runs one too far at either end.
const char* kAtlasXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<TextureAtlas imagePath="small_320.png">
  <SubTexture name="bell0002.png" x="20" y="0" width="10" height="20"/>
  <SubTexture name="bell0001.png" x="0" y="0" width="20" height="10" frameX="-5" frameY="-3" frameWidth="30" frameHeight="16"/>
  <SubTexture name="bellz.png" x="40" y="0" width="8" height="4" rotated="true"/>
  <SubTexture name="bel.png" x="0" y="50" width="4" height="4"/>
  <SubTexture name="belt0001.png" x="0" y="60" width="4" height="4"/>
</TextureAtlas>)";

// At 100 x 100, a pixel position divided by 100 is the texture coordinate expected in the tests.
std::shared_ptr<Texture> atlasTexture() { return Texture::fromColor(100, 100, 0xffffffff); }
}  // namespace

TEST(TextureAtlas, ParsesTrimmedAndRotatedFramesAndFindsByPrefixInNameOrder) {
    TextureAtlas atlas(atlasTexture(), kAtlasXml);
    EXPECT_EQ(atlas.imagePath(), "small_320.png");
    EXPECT_EQ(TextureAtlas::imagePathOf(kAtlasXml), "small_320.png");
    EXPECT_EQ(atlas.getTexture("missing.png"), nullptr);

    auto trimmed = atlas.getTexture("bell0001.png");
    ASSERT_TRUE(trimmed);
    EXPECT_EQ(trimmed->width(), 30);  // the untrimmed frame
    EXPECT_EQ(trimmed->height(), 16);
    EXPECT_EQ(trimmed->contentRect(), (Rectangle{5, 3, 20, 10}));
    EXPECT_EQ(atlas.getTexture("bell0001.png"), trimmed);  // made once, shared

    auto rotated = atlas.getTexture("bellz.png");
    EXPECT_TRUE(atlas.getRotation("bellz.png"));
    EXPECT_EQ(rotated->width(), 4);  // stored turned: 8 wide in the atlas, 4 wide when drawn
    EXPECT_EQ(rotated->height(), 8);
    // The picture's top-left sits at the stored region's top-right.
    Point tl = rotated->rootTexCoords(0, 0), br = rotated->rootTexCoords(1, 1);
    // The region starts at x 40 and is 8 wide, so its right edge is 48 / 100. Going down the drawn
    // picture runs leftwards in the atlas, from 0.48 to 0.40, and going right runs downwards, from
    // 0 to 4 / 100.
    EXPECT_DOUBLE_EQ(tl.x, 0.48);
    EXPECT_DOUBLE_EQ(tl.y, 0.0);
    EXPECT_DOUBLE_EQ(br.x, 0.40);
    EXPECT_DOUBLE_EQ(br.y, 0.04);

    std::vector<std::string> names = atlas.getNames("bell");
    EXPECT_EQ(names, (std::vector<std::string>{"bell0001.png", "bell0002.png", "bellz.png"}));
    auto clipFrames = atlas.getTextures("bell");
    ASSERT_EQ(clipFrames.size(), 3u);
    EXPECT_EQ(clipFrames[0], trimmed);
    EXPECT_TRUE(atlas.getTextures("nothing").empty());
    EXPECT_EQ(atlas.getTextures().size(), 5u);
}

TEST(TextureAtlas, BadXmlIsAClearErrorAndScaleTurnsPixelsIntoPoints) {
    for (const char* bad : {"", "<TextureAtlas><SubTexture name=", "<Other/>",
                            "<TextureAtlas><SubTexture x=\"1\"/></TextureAtlas>"}) {
        EXPECT_THROW(TextureAtlas(atlasTexture(), bad), std::invalid_argument) << bad;
    }
    auto hiRes = Texture::fromColor(200, 200, 0xff000000, 2.0);
    TextureAtlas atlas(hiRes, R"(<TextureAtlas><SubTexture name="a" x="20" y="40" width="60" height="80"/></TextureAtlas>)");
    // Regions are in points, pixels divided by the scale of 2, so x 20 becomes 10 and width 60
    // becomes 30. The native width stays in pixels.
    EXPECT_EQ(*atlas.getRegion("a"), (Rectangle{10, 20, 30, 40}));
    EXPECT_EQ(atlas.getTexture("a")->nativeWidth(), 60);
}

TEST(Texture, SharedTextureSurvivesDisposingOneImageAndTrimmedImageDrawsInsideItsFrame) {
    TextureAtlas atlas(atlasTexture(), kAtlasXml);
    auto tex = atlas.getTexture("bell0001.png");
    auto sprite = std::make_shared<Sprite>();
    auto first = sprite->addChild(std::make_shared<Image>(tex));
    auto second = sprite->addChild(std::make_shared<Image>(tex));
    // The true disposes the image along with removing it. The texture must outlive that, since
    // second and the atlas still use it.
    first->removeFromParent(true);
    first.reset();
    EXPECT_FALSE(tex->disposed());
    EXPECT_FALSE(atlas.texture()->disposed());

    QuadCollector out;
    RenderSupport::renderTree(*sprite, out);
    ASSERT_EQ(out.quads.size(), 1u);
    const DrawQuad& q = out.quads[0];
    EXPECT_EQ(q.texture, atlas.texture().get());
    EXPECT_DOUBLE_EQ(q.vertices[0].x, 5);  // trimmed pixels start 5, 3 into the 30 x 16 frame
    EXPECT_DOUBLE_EQ(q.vertices[0].y, 3);
    EXPECT_DOUBLE_EQ(q.vertices[3].x, 25);
    EXPECT_DOUBLE_EQ(q.vertices[3].u, 0.2);
    EXPECT_DOUBLE_EQ(q.vertices[3].v, 0.1);
    EXPECT_EQ(second->width(), 30);

    // The keeper disposes the atlas: images over it draw nothing (and nothing crashes).
    atlas.dispose();
    QuadCollector after;
    RenderSupport::renderTree(*sprite, after);
    EXPECT_TRUE(after.quads.empty());
}

TEST(Texture, VersionAndNativeSlotTellTheRendererWhenToUpload) {
    auto t = Texture::fromPixels(2, 1, {0xff0000ff, 0x00000000});
    auto sub = Texture::fromTexture(t, Rectangle{1, 0, 1, 1});
    EXPECT_EQ(sub->nativeHandle(), nullptr);
    auto handle = std::make_shared<int>(7);
    sub->nativeHandle(handle, sub->version());  // a sub-texture answers for its root
    EXPECT_EQ(t->nativeHandle(), handle);
    EXPECT_EQ(t->nativeVersion(), t->version());
    t->mutablePixels()[1] = 0xffffffff;
    t->pixelsChanged();
    // The slot keeps the version recorded at upload while the texture's own has moved on; the
    // mismatch tells a renderer that its copy is stale.
    EXPECT_NE(t->nativeVersion(), t->version());
    EXPECT_THROW(Texture::fromPixels(2, 2, {1, 2, 3}), std::invalid_argument);
    // Each colour is multiplied by alpha / 255 with alpha 128: 255 becomes 128 (0x80), 128 becomes
    // about 64 (0x40), and 0 stays 0.
    EXPECT_EQ(Texture::premultiply(0x80ff8000u), 0x80804000u);
    t->dispose();
    EXPECT_EQ(t->nativeHandle(), nullptr);
    EXPECT_TRUE(t->pixels().empty());
}

// The grid cuts the 30 x 30 texture into thirds. At 100 x 50 the columns are 10, 80 and 10 wide
// and the rows 10, 30 and 10 high. Quads come row by row, so 0 is the top-left corner, 4 the
// centre and 8 the bottom-right corner.
TEST(Scale9Image, CornersKeepTheirSizeEdgesAndCentreStretch) {
    auto tex = Texture::fromColor(30, 30, 0xffffffff);
    auto img = std::make_shared<Scale9Image>(tex, Rectangle{10, 10, 10, 10});
    img->width(100);
    img->height(50);
    EXPECT_EQ(img->width(), 100);
    EXPECT_EQ(img->scaleX(), 1);  // resized, not scaled
    QuadCollector out;
    RenderSupport::renderTree(*img, out);
    ASSERT_EQ(out.quads.size(), 9u);
    // Top-left corner: 10 x 10 at the origin, the texture's first third.
    EXPECT_DOUBLE_EQ(out.quads[0].vertices[3].x, 10);
    EXPECT_DOUBLE_EQ(out.quads[0].vertices[3].y, 10);
    EXPECT_NEAR(out.quads[0].vertices[3].u, 1.0 / 3, 1e-12);
    // Centre: from 10 to 90 wide and 10 to 40 high, the texture's middle third.
    EXPECT_DOUBLE_EQ(out.quads[4].vertices[0].x, 10);
    EXPECT_DOUBLE_EQ(out.quads[4].vertices[3].x, 90);
    EXPECT_DOUBLE_EQ(out.quads[4].vertices[3].y, 40);
    EXPECT_NEAR(out.quads[4].vertices[3].u, 2.0 / 3, 1e-12);
    // Bottom-right corner ends at the size.
    EXPECT_DOUBLE_EQ(out.quads[8].vertices[3].x, 100);
    EXPECT_DOUBLE_EQ(out.quads[8].vertices[3].y, 50);

    // Narrower than both corners: the corners shrink in proportion, no centre column.
    img->width(10);
    QuadCollector small;
    RenderSupport::renderTree(*img, small);
    // The corners want 10 + 10 = 20 but have 10, so each shrinks to 5. The centre column has no
    // width left and is skipped: 2 columns by 3 rows make 6 quads.
    EXPECT_EQ(small.quads.size(), 6u);
    EXPECT_DOUBLE_EQ(small.quads[0].vertices[3].x, 5);
}

TEST(MovieClip, PlaysFramesAtItsRateLoopsAndCompletes) {
    std::vector<std::shared_ptr<Texture>> frames;
    for (int i = 0; i < 3; ++i) frames.push_back(Texture::fromColor(4, 4, 0xff000000u + i));
    auto clip = std::make_shared<MovieClip>(frames, 24);
    int completes = 0;
    clip->addEventListener(MovieClip::COMPLETE, [&] { ++completes; });
    // The runtime's 48 fps frames come at 20, 41, 62, 83, 104, 125 ms: each 24 fps clip frame
    // shows for two of them, and the sixth ends the last frame exactly.
    const double steps[] = {0.020, 0.021, 0.021, 0.021, 0.021, 0.021};
    std::vector<int> seen;
    for (double s : steps) {
        clip->advanceTime(s);
        seen.push_back(clip->currentFrame());
    }
    // A clip frame lasts 1 / 24 s, about 41.67 ms. At 41 ms the first still shows, at 62 the
    // second, at 83 still the second (it ends at 83.33), at 104 the third. 125 ms is the full
    // length, so the clip completes and wraps to 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 0}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(clip->texture(), frames[0]);

    clip->loop(false);
    clip->currentFrame(2);
    // Half a second is far more than the last frame needs. Without looping the clip holds that
    // frame, completes once more and stops playing.
    clip->advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->isComplete());
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_EQ(completes, 2);
    clip->advanceTime(0.5);  // stays, no second complete
    EXPECT_EQ(completes, 2);

    clip->stop();
    EXPECT_EQ(clip->currentFrame(), 0);
    clip->advanceTime(1.0);
    EXPECT_EQ(clip->currentFrame(), 0);  // stopped clips stand still
    EXPECT_THROW(MovieClip({}, 12), std::invalid_argument);
}

namespace {
// Turns backend calls into strings, so one comparison covers their order and arguments. The alpha
// is cut to three characters, 0.500000 to "0.5", and tx loses its fraction.
struct RecordingBackend : RenderTextureBackend {
    std::vector<std::string> calls;
    void draw(RenderTexture&, DisplayObject& object, const Matrix& m, double alpha) override {
        calls.push_back("draw " + object.name() + " tx " + std::to_string(static_cast<int>(m.tx)) + " a " +
                        std::to_string(alpha).substr(0, 3));
    }
    void clear(RenderTexture&, std::uint32_t argb) override { calls.push_back("clear " + std::to_string(argb)); }
};
}  // namespace

TEST(RenderTexture, DrawsGoToTheRenderersBackend) {
    auto backend = std::make_shared<RecordingBackend>();
    RenderTexture::backend(backend);
    auto rt = RenderTexture::create(64, 32, false);
    EXPECT_TRUE(rt->isRenderTarget());
    EXPECT_FALSE(rt->hasPixels());
    EXPECT_EQ(rt->width(), 64);
    auto q = std::make_shared<Quad>(4, 4);
    q->name("q");
    q->x(7);
    auto before = rt->version();
    rt->draw(*q, std::nullopt, 0.5);
    rt->drawBundled([&] {
        rt->draw(*q);
        // A given matrix replaces the object's own instead of adding to it: tx is 3, not 7 + 3 =
        // 10. The bundle clears once, before its first draw, so both draws stay.
        rt->draw(*q, Matrix::translation(3, 0));
    });
    EXPECT_GT(rt->version(), before);
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"clear 0", "draw q tx 7 a 0.5", "clear 0", "draw q tx 7 a 1.0",
                                                        "draw q tx 3 a 1.0"}));
    // The backend is static and would otherwise stay set for tests that run later in the same
    // process.
    RenderTexture::backend(nullptr);
    rt->draw(*q);  // without a renderer: counted only
    // Four draw calls were made in all, yet the count is 7, so drawCount takes in more than the
    // calls to draw.
    EXPECT_EQ(rt->drawCount(), 7);
    auto img = std::make_shared<Image>(rt);
    EXPECT_EQ(img->width(), 64);
}
