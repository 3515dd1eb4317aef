#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <future>
#include <thread>
#include <utility>
#include <vector>
#include <memory>
#include <numbers>

#include "platform/display/FragmentFilter.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Scale9Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/Texture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/ImageDecoder.h"
#include "platform/render/DisplayRenderer.h"

using namespace platform;
using namespace platform::render;
using display::Image;
using display::Quad;
using display::Sprite;
using display::Texture;

namespace {

int channel(std::uint32_t p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }

::testing::AssertionResult colorNear(std::uint32_t p, std::uint32_t rgb, int tolerance = 2) {
    for (int shift : {16, 8, 0}) {
        if (std::abs(channel(p, shift) - channel(rgb, shift)) > tolerance)
            return ::testing::AssertionFailure() << std::hex << "got 0x" << (p & 0xFFFFFF) << ", want 0x" << rgb;
    }
    return ::testing::AssertionSuccess();
}

// The test scene on a 200 x 150 stage, drawn at scale 1 (the output is the stage's size).
class StageScene : public ::testing::Test {
protected:
    StageScene() : renderer(RendererOptions{TargetKind::Headless, 200, 150}), display(renderer) {
        stage = std::make_shared<display::Stage>(200, 150, 0x000000);
        display.serveRenderTextures();
    }

    std::shared_ptr<Image> image(std::shared_ptr<Texture> t, double x, double y) {
        auto img = stage->addChild(std::make_shared<Image>(std::move(t)));
        img->x(x);
        img->y(y);
        return img;
    }

    Pixels shot() { return display.captureStage(*stage); }

    Renderer renderer;
    DisplayRenderer display;
    std::shared_ptr<display::Stage> stage;
};

}  // namespace

TEST_F(StageScene, TransformsPlaceTexturesWhereTheMatrixSays) {
    // 20 x 10 red, turned a quarter clockwise about its top-left corner at (50, 50): it covers
    // x 40..50, y 50..70 (counter-clockwise would give x 50..60, y 30..50).
    auto rotated = image(Texture::fromColor(20, 10, 0xFFFF0000), 50, 50);
    rotated->rotation(std::numbers::pi / 2);
    // A 2 x 1 texture, green then blue, scaled by 10: green on x 100..110, blue on 110..120.
    auto twoTone = image(Texture::fromPixels(2, 1, {0xFF00FF00, 0xFF0000FF}), 100, 10);
    twoTone->scale(10);
    twoTone->smoothing(display::TextureSmoothing::None);
    // Pivot in the middle: a 10 x 10 white square centred on (30, 120), scaled by 2 there.
    auto pivoted = image(Texture::fromColor(10, 10, 0xFFFFFFFF), 30, 120);
    pivoted->pivotX(5);
    pivoted->pivotY(5);
    pivoted->scale(2);

    // An atlas frame stored turned a quarter clockwise (red above green in the atlas) shows red
    // left of green; trimmed by one column on the left, it keeps its full frame's place.
    auto atlas = Texture::fromPixels(1, 2, {0xFFFF0000, 0xFF00FF00});
    auto frame = Texture::fromTexture(atlas, display::Rectangle(0, 0, 1, 2), display::Rectangle(-1, 0, 3, 1), true);
    auto packed = image(frame, 150, 60);
    packed->scale(10);
    packed->smoothing(display::TextureSmoothing::None);

    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(155, 65), 0x000000));  // the trimmed column
    EXPECT_TRUE(colorNear(px.at(165, 65), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(175, 65), 0x00FF00));
    EXPECT_TRUE(colorNear(px.at(45, 60), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(41, 69), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(55, 40), 0x000000));
    EXPECT_TRUE(colorNear(px.at(60, 55), 0x000000));
    EXPECT_TRUE(colorNear(px.at(105, 15), 0x00FF00));
    EXPECT_TRUE(colorNear(px.at(115, 15), 0x0000FF));
    EXPECT_TRUE(colorNear(px.at(125, 15), 0x000000));
    EXPECT_TRUE(colorNear(px.at(21, 111), 0xFFFFFF));
    EXPECT_TRUE(colorNear(px.at(39, 129), 0xFFFFFF));
    EXPECT_TRUE(colorNear(px.at(19, 110), 0x000000));
    EXPECT_TRUE(colorNear(px.at(41, 130), 0x000000));
}

TEST_F(StageScene, TintAndAlphaArePremultipliedIntoVertexColours) {
    stage->addChild(std::make_shared<Quad>(200, 150, 0x0000FF));
    // Red at half alpha over blue: 0x80 red, 0x7F blue (straight alpha would darken the red).
    auto half = image(Texture::fromColor(20, 20, 0xFFFF0000), 10, 10);
    half->alpha(0.5);
    // A texture whose own pixels are half transparent (premultiplied when made).
    image(Texture::fromColor(20, 20, 0x80FF0000), 40, 10);
    // White tinted yellow.
    auto tinted = image(Texture::fromColor(20, 20, 0xFFFFFFFF), 70, 10);
    tinted->color(0xFFFF00);
    // Alpha is clamped per object before it multiplies: 1.8 counts as 1 under a parent at 0.5.
    auto parent = stage->addChild(std::make_shared<Sprite>());
    parent->alpha(0.5);
    auto over = parent->addChild(std::make_shared<Image>(Texture::fromColor(20, 20, 0xFFFF0000)));
    over->x(100);
    over->y(10);
    over->alpha(1.8);
    // A negative alpha draws nothing.
    auto hidden = image(Texture::fromColor(20, 20, 0xFFFFFFFF), 130, 10);
    hidden->alpha(-0.6);

    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0x80007F));
    EXPECT_TRUE(colorNear(px.at(50, 20), 0x80007F));
    EXPECT_TRUE(colorNear(px.at(80, 20), 0xFFFF00, 0));
    EXPECT_TRUE(colorNear(px.at(110, 20), 0x80007F));
    EXPECT_TRUE(colorNear(px.at(140, 20), 0x0000FF, 0));
}

TEST_F(StageScene, BlendModesOfObjects) {
    stage->addChild(std::make_shared<Quad>(200, 150, 0x404040));
    auto add = stage->addChild(std::make_shared<Quad>(20, 20, 0x408000));
    add->blendMode(display::BlendMode::Add);
    auto multiply = stage->addChild(std::make_shared<Quad>(20, 20, 0x80FF00));
    multiply->x(30);
    multiply->blendMode(display::BlendMode::Multiply);
    auto screen = stage->addChild(std::make_shared<Quad>(20, 20, 0x808080));
    screen->x(60);
    screen->blendMode(display::BlendMode::Screen);
    // A container's mode reaches children that leave theirs on Auto.
    auto group = stage->addChild(std::make_shared<Sprite>());
    group->blendMode(display::BlendMode::Add);
    group->addChild(std::make_shared<Quad>(20, 20, 0x101010))->x(90);

    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(10, 10), 0x80C040));
    EXPECT_TRUE(colorNear(px.at(40, 10), 0x204000));
    EXPECT_TRUE(colorNear(px.at(70, 10), 0xA0A0A0));
    EXPECT_TRUE(colorNear(px.at(100, 10), 0x505050));
}

TEST_F(StageScene, ClipRectanglesOfContainersIntersect) {
    auto outer = stage->addChild(std::make_shared<Sprite>());
    outer->x(20);
    outer->y(20);
    outer->clipRect(display::Rectangle(0, 0, 60, 40));
    auto inner = outer->addChild(std::make_shared<Sprite>());
    inner->x(30);
    inner->clipRect(display::Rectangle(0, 10, 100, 100));  // stage x 50..150, y 30..130
    inner->addChild(std::make_shared<Quad>(200, 200, 0xFFFFFF))->x(-100);
    // A scaled container's clip is scaled with it.
    auto scaled = stage->addChild(std::make_shared<Sprite>());
    scaled->x(100);
    scaled->y(100);
    scaled->scale(2);
    scaled->clipRect(display::Rectangle(0, 0, 10, 10));
    scaled->addChild(std::make_shared<Quad>(50, 50, 0x00FF00));

    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(50, 30), 0xFFFFFF, 0));  // inside both
    EXPECT_TRUE(colorNear(px.at(79, 59), 0xFFFFFF, 0));
    EXPECT_TRUE(colorNear(px.at(49, 40), 0x000000, 0));  // left of the inner clip
    EXPECT_TRUE(colorNear(px.at(60, 29), 0x000000, 0));  // above the inner clip
    EXPECT_TRUE(colorNear(px.at(80, 40), 0x000000, 0));  // right of the outer clip
    EXPECT_TRUE(colorNear(px.at(60, 60), 0x000000, 0));  // below the outer clip
    EXPECT_TRUE(colorNear(px.at(119, 119), 0x00FF00, 0));
    EXPECT_TRUE(colorNear(px.at(120, 110), 0x000000, 0));
    EXPECT_TRUE(colorNear(px.at(110, 120), 0x000000, 0));
}

TEST(ClipPixels, PixelsWhoseCentresLieInside) {
    struct Case {
        display::Rectangle clip;
        SDL_Rect want;
    };
    const double nan = std::nan("");
    const std::vector<Case> cases = {
        {{10, 5, 20, 10}, {10, 5, 20, 10}},
        {{10.4, 5.6, 20, 10}, {10, 6, 20, 10}},   // centres 10.5 and 29.5 are inside
        {{10.6, 5, 0.8, 1}, {11, 5, 0, 1}},       // no centre in 10.6..11.4
        {{nan, 0, 5, 5}, {0, 0, 0, 0}},
        {{0, 0, 1e300, 5}, {0, 0, 1 << 24, 5}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = clipToPixels(c.clip);
        EXPECT_EQ(r.x, c.want.x);
        EXPECT_EQ(r.y, c.want.y);
        EXPECT_EQ(r.w, c.want.w);
        EXPECT_EQ(r.h, c.want.h);
    }
}

TEST_F(StageScene, RenderTextureKeepsPremultipliedColours) {
    stage->addChild(std::make_shared<Quad>(200, 150, 0x0000FF));
    auto canvas = display::RenderTexture::create(40, 40);
    // Red at half alpha drawn into the texture, then the texture over blue: 0x80 red, not 0x40.
    Quad red(20, 20, 0xFF0000);
    red.alpha(0.5);
    canvas->draw(red);
    // Drawn again elsewhere with a matrix of its own, turned a quarter about (30, 10).
    Quad green(10, 10, 0x00FF00);
    canvas->draw(green, display::Matrix::rotation(std::numbers::pi / 2).then(display::Matrix::translation(40, 20)));
    auto shown = image(canvas, 100, 50);
    // Cleared to a straight-alpha colour, the second texture shows it premultiplied.
    auto tinted = display::RenderTexture::create(10, 10);
    tinted->clear(0x80FFFFFF);
    image(tinted, 10, 100);

    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(110, 60), 0x80007F));
    EXPECT_TRUE(colorNear(px.at(135, 75), 0x00FF00));  // x 30..40, y 20..30 of the texture
    EXPECT_TRUE(colorNear(px.at(125, 75), 0x0000FF));
    EXPECT_TRUE(colorNear(px.at(15, 105), 0x8080FF));
    EXPECT_EQ(canvas->drawCount(), 2);

    // Read back, as off-screen captures of display objects are made: premultiplied pixels.
    std::vector<std::uint32_t> back = canvas->readPixels();
    ASSERT_EQ(back.size(), 40u * 40u);
    EXPECT_NEAR(static_cast<int>(back[5 * 40 + 5] >> 24), 0x80, 1);
    EXPECT_NEAR(channel(back[5 * 40 + 5], 16), 0x80, 1);
    EXPECT_EQ(back[25 * 40 + 35], 0xFF00FF00u);
    EXPECT_EQ(back[35 * 40 + 5], 0u);
}

TEST_F(StageScene, NineSliceKeepsItsCornersAndStretchesTheRest) {
    // A 30 x 30 texture in nine 10 x 10 parts, each its own colour.
    std::vector<std::uint32_t> pixels(30 * 30);
    const std::uint32_t parts[9] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFF00, 0xFFFFFFFF,
                                    0xFF00FFFF, 0xFFFF00FF, 0xFF808080, 0xFF804000};
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x) pixels[y * 30 + x] = parts[(y / 10) * 3 + x / 10];
    auto nine = stage->addChild(std::make_shared<display::Scale9Image>(Texture::fromPixels(30, 30, pixels),
                                                                       display::Rectangle(10, 10, 10, 10)));
    nine->smoothing(display::TextureSmoothing::None);
    nine->x(20);
    nine->y(20);
    nine->width(120);
    nine->height(60);
    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(25, 25), 0xFF0000, 0));    // corners keep 10 x 10
    EXPECT_TRUE(colorNear(px.at(29, 29), 0xFF0000, 0));
    EXPECT_TRUE(colorNear(px.at(30, 25), 0x00FF00, 0));    // top edge stretched to 100 wide
    EXPECT_TRUE(colorNear(px.at(129, 25), 0x00FF00, 0));
    EXPECT_TRUE(colorNear(px.at(135, 25), 0x0000FF, 0));
    EXPECT_TRUE(colorNear(px.at(25, 50), 0xFFFF00, 0));    // left edge stretched to 40 high
    EXPECT_TRUE(colorNear(px.at(80, 50), 0xFFFFFF, 0));    // centre
    EXPECT_TRUE(colorNear(px.at(135, 75), 0x804000, 0));   // bottom-right corner at 130..140, 70..80
    EXPECT_TRUE(colorNear(px.at(141, 75), 0x000000, 0));
}

TEST_F(StageScene, DropShadowDrawsTheShapeInOneColourBeneath) {
    // The button labels' shadow: 2 px at 0.7 rad, white at alpha 0.5, sharp.
    stage->addChild(std::make_shared<Quad>(200, 150, 0x000080));
    auto label = image(Texture::fromColor(20, 10, 0xFFFF0000), 50, 50);
    label->filter(std::make_shared<display::DropShadowFilter>(2, 0.7, 0xFFFFFF, 0.5, 0, 1));
    // 2 * cos(0.7) = 1.53 and 2 * sin(0.7) = 1.29 round to whole pixels: 2 right, 1 down.
    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(60, 55), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(71, 55), 0x8080C0));  // white at 0.5 over navy, right of the label
    EXPECT_TRUE(colorNear(px.at(72, 55), 0x000080));
    EXPECT_TRUE(colorNear(px.at(60, 60), 0x8080C0));  // below it
    EXPECT_TRUE(colorNear(px.at(60, 61), 0x000080));
    EXPECT_TRUE(colorNear(px.at(52, 60), 0x8080C0));  // the shadow's left edge
    EXPECT_TRUE(colorNear(px.at(51, 60), 0x000080));
    EXPECT_TRUE(colorNear(px.at(60, 50), 0xFF0000));  // nothing of it above the label
}

TEST_F(StageScene, GlowSurroundsTheShapeAndFadesOut) {
    auto star = image(Texture::fromColor(10, 10, 0xFFFFFFFF), 50, 50);
    star->filter(std::make_shared<display::GlowFilter>(0xFF0000, 1.0, 4.0, 1));
    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(55, 55), 0xFFFFFF));
    const int near = channel(px.at(61, 55), 16), far = channel(px.at(64, 55), 16);
    EXPECT_GT(near, 0x40);
    EXPECT_GT(near, far);
    EXPECT_EQ(channel(px.at(61, 55), 8), 0);
    EXPECT_TRUE(colorNear(px.at(80, 55), 0x000000, 0));
}

TEST_F(StageScene, HeadlessOutputIsByteIdenticalFromRunToRun) {
    for (int i = 0; i < 12; ++i) {
        auto img = image(Texture::fromPixels(2, 2, {0xFFFF0000, 0x8000FF00, 0x800000FF, 0xFFFFFFFF}), 20 + 13 * i, 30 + 7 * i);
        img->scale(9.5);
        img->rotation(0.37 * i);
        img->alpha(0.3 + 0.05 * i);
        img->color(0xFFFFFF - 0x101010 * i);
    }
    const std::vector<std::uint8_t> first = display.captureFrame(*stage);
    // Another renderer, as another run would make.
    Renderer again(RendererOptions{TargetKind::Headless, 200, 150});
    DisplayRenderer againDisplay(again);
    EXPECT_EQ(againDisplay.captureFrame(*stage), first);
    EXPECT_EQ(display.captureFrame(*stage), first);
}

// With the pixels released after upload, a picture keeps drawing from the GPU; one marked to keep
// its pixels keeps them; new pixels (several times, as a count-up's text gets them) are uploaded
// again and drawn, and released again.
TEST_F(StageScene, UploadedPixelsAreReleasedAndThePictureStillDraws) {
    display.releaseUploadedPixels(true);
    auto red = Texture::fromColor(20, 20, 0xFFFF0000);
    auto kept = Texture::fromColor(20, 20, 0xFF00FF00);
    kept->keepPixels(true);
    image(red, 10, 10);
    image(kept, 50, 10);
    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0xFF0000));
    EXPECT_TRUE(red->pixelsReleased());
    EXPECT_FALSE(red->hasPixels());
    EXPECT_EQ(red->pixelWidth(), 20);
    EXPECT_FALSE(kept->pixelsReleased());
    EXPECT_EQ(kept->pixels().size(), 400u);
    px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(60, 20), 0x00FF00));

    for (std::uint32_t colour : {0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu}) {
        red->setPixels(20, 20, std::vector<std::uint32_t>(400, colour));
        EXPECT_FALSE(red->pixelsReleased());
        px = shot();
        EXPECT_TRUE(colorNear(px.at(20, 20), colour & 0xFFFFFF));
        EXPECT_TRUE(red->pixelsReleased());
    }
    EXPECT_EQ(display.stats().uploads, 5u);  // two pictures, then three new contents
}

// A picture kept in its file's form is made only when first drawn, leaves the CPU once uploaded,
// and is made again only when read after that; one never drawn is never made.
TEST_F(StageScene, APictureFromASourceIsMadeWhenFirstDrawn) {
    display.releaseUploadedPixels(true);
    int made = 0, unusedMade = 0;
    auto blue = Texture::fromSource(20, 20, [&] {
        ++made;
        return std::vector<std::uint32_t>(400, 0xFF0000FFu);
    });
    auto unused = Texture::fromSource(20, 20, [&] {
        ++unusedMade;
        return std::vector<std::uint32_t>(400, 0xFFFFFFFFu);
    });
    auto wrongSize = Texture::fromSource(20, 20, [] { return std::vector<std::uint32_t>(3, 0xFFFFFFFFu); });
    EXPECT_TRUE(blue->hasPixels());
    EXPECT_FALSE(blue->pixelsInMemory());
    EXPECT_EQ(blue->pixelWidth(), 20);
    image(blue, 10, 10);
    image(wrongSize, 50, 10);
    Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0x0000FF));
    EXPECT_FALSE(colorNear(px.at(60, 20), 0xFFFFFF));  // a source that gives the wrong size draws nothing
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(blue->pixelsInMemory());
    px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0x0000FF));
    EXPECT_EQ(made, 1);
    EXPECT_EQ(blue->pixels().size(), 400u);  // read back: made again
    EXPECT_EQ(made, 2);
    EXPECT_EQ(unusedMade, 0);
    unused->dispose();
    EXPECT_FALSE(unused->hasPixels());
    EXPECT_TRUE(unused->pixels().empty());
    EXPECT_EQ(unusedMade, 0);
}

// An atlas drawn region by region looks as it does drawn whole (a trimmed and a rotated region
// among them), is decoded once, and puts on the GPU only the regions drawn.
TEST_F(StageScene, AnAtlasDrawnApartUploadsOnlyTheRegionsDrawn) {
    display.releaseUploadedPixels(true);
    // 40 x 20: red on the left; on the right green above blue; a third region of white below.
    std::vector<std::uint32_t> atlasPixels(40 * 30, 0xFFFFFFFFu);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x) atlasPixels[y * 40 + x] = x < 20 ? 0xFFFF0000u : y < 10 ? 0xFF00FF00u : 0xFF0000FFu;
    const char* xml = R"(<TextureAtlas imagePath="a.png">
        <SubTexture name="red" x="0" y="0" width="20" height="20" frameX="-5" frameY="-5" frameWidth="30" frameHeight="30"/>
        <SubTexture name="turned" x="20" y="0" width="20" height="20" rotated="true"/>
        <SubTexture name="white" x="0" y="20" width="40" height="10"/>
    </TextureAtlas>)";
    int decoded = 0;
    auto source = [&] {
        ++decoded;
        return atlasPixels;
    };
    display::TextureAtlas whole(Texture::fromSource(40, 30, source), xml);
    display::TextureAtlas apart(Texture::fromSource(40, 30, source), xml);
    apart.drawRegionsApart([&](const display::TextureAtlas::RowSink& sink) {
        const auto pixels = source();
        for (int y = 0; y < 30; ++y) sink(y, pixels.data() + y * 40, 40);
        return true;
    });

    image(whole.getTexture("red"), 0, 0);
    image(whole.getTexture("turned"), 40, 0);
    const Pixels wholeShot = shot();
    EXPECT_EQ(decoded, 1);
    stage->removeChildren();
    const auto uploadedBefore = display.stats().uploadedBytes;
    image(apart.getTexture("red"), 0, 0);
    image(apart.getTexture("turned"), 40, 0);
    const Pixels apartShot = shot();
    EXPECT_EQ(decoded, 2);  // one decoding for both regions
    EXPECT_EQ(display.stats().uploadedBytes - uploadedBefore, 2u * 20 * 20 * 4);  // not the 40 x 30 atlas
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 70; ++x) ASSERT_EQ(apartShot.at(x, y), wholeShot.at(x, y)) << x << ", " << y;
    EXPECT_TRUE(colorNear(apartShot.at(10, 10), 0xFF0000));  // inside the frame's margin of 5
    EXPECT_TRUE(colorNear(apartShot.at(45, 10), 0x00FF00));  // turned: green on the left
    EXPECT_TRUE(colorNear(apartShot.at(55, 10), 0x0000FF));

    // The third region, never drawn before, comes from the kept regions, not a decoding.
    image(apart.getTexture("white"), 100, 100);
    EXPECT_TRUE(colorNear(shot().at(120, 105), 0xFFFFFF));
    EXPECT_EQ(decoded, 2);
    apart.dispose();
    EXPECT_TRUE(apart.getTexture("white")->root().disposed());
}

// Pictures queued ahead of their first draw go up a budget at a time, oldest first: only what a
// frame of the subtree would draw (not its hidden or transparent parts), never twice (not one
// drawn before its turn), none freed meanwhile; drawn afterwards they need no upload and look
// as drawn at once.
TEST_F(StageScene, PicturesUploadedAheadGoUpWithinTheBudgetAndLookAsDrawnAtOnce) {
    display.releaseUploadedPixels(true);
    constexpr std::uint64_t kPicture = 20 * 20 * 4;
    std::vector<int> made(7, 0);
    auto picture = [&](int i, std::uint32_t colour) {
        return Texture::fromSource(20, 20, [&made, i, colour] {
            ++made[i];
            return std::vector<std::uint32_t>(400, colour);
        });
    };
    // The screen, hidden itself until shown (as one built under a cover).
    auto screen = std::make_shared<Sprite>();
    screen->visible(false);
    auto place = [](const std::shared_ptr<display::DisplayObject>& o, double x, double y) {
        o->x(x);
        o->y(y);
        return o;
    };
    screen->addChild(place(std::make_shared<Image>(picture(0, 0xFFFF0000u)), 0, 0));
    auto inner = std::make_shared<Sprite>();
    inner->addChild(place(std::make_shared<Image>(picture(1, 0xFF00FF00u)), 30, 0));
    inner->addChild(place(std::make_shared<display::Scale9Image>(picture(2, 0xFF0000FFu), display::Rectangle{5, 5, 10, 10}), 60, 0));
    auto hidden = inner->addChild(place(std::make_shared<Image>(picture(3, 0xFFFFFFFFu)), 90, 0));
    hidden->visible(false);
    auto clear = inner->addChild(place(std::make_shared<Image>(picture(4, 0xFFFFFFFFu)), 120, 0));
    clear->alpha(0);
    screen->addChild(inner);
    auto drawnFirst = screen->addChild(place(std::make_shared<Image>(picture(5, 0xFFFFFF00u)), 0, 30));
    {
        auto freed = std::make_shared<Image>(picture(6, 0xFFFFFFFFu));
        display.uploadAhead(freed->texture());
        screen->addChild(freed);
        display.uploadAheadOf(*screen);
        screen->removeChild(freed.get());
    }

    // Drawn by a frame before its turn, as any picture.
    stage->addChild(place(std::make_shared<Image>(std::static_pointer_cast<Image>(drawnFirst)->texture()), 150, 100));
    shot();
    EXPECT_EQ(made[5], 1);
    display.resetStats();

    EXPECT_EQ(display.uploadQueued(2 * kPicture), 2 * kPicture);  // the red and the green
    EXPECT_EQ(std::vector<int>(made.begin(), made.begin() + 3), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(display.uploadQueued(0), 0u);
    EXPECT_EQ(display.uploadQueued(kPicture / 2), kPicture);  // the first of a call goes up whatever its size
    EXPECT_EQ(made[2], 1);
    EXPECT_EQ(display.uploadQueued(100 * kPicture), 0u);  // the rest are hidden, transparent, drawn or freed
    EXPECT_EQ(display.uploadsQueued(), 0u);
    EXPECT_EQ(display.stats().uploads, 3u);
    EXPECT_EQ(made, (std::vector<int>{1, 1, 1, 0, 0, 1, 0}));

    stage->removeChildren();
    screen->visible(true);
    stage->addChild(screen);
    display.resetStats();
    const Pixels ahead = shot();
    EXPECT_EQ(display.stats().uploads, 0u);
    EXPECT_EQ(made, (std::vector<int>{1, 1, 1, 0, 0, 1, 0}));

    // The same screen in a renderer that uploads at the first draw.
    Renderer freshRenderer(RendererOptions{TargetKind::Headless, 200, 150});
    DisplayRenderer fresh(freshRenderer);
    const Pixels atOnce = fresh.captureStage(*stage);
    EXPECT_GT(fresh.stats().uploads, 0u);
    ASSERT_EQ(ahead.argb.size(), atOnce.argb.size());
    for (std::size_t i = 0; i < ahead.argb.size(); ++i) ASSERT_EQ(ahead.argb[i], atOnce.argb[i]) << i;
    EXPECT_TRUE(colorNear(ahead.at(10, 10), 0xFF0000));
    EXPECT_TRUE(colorNear(ahead.at(40, 10), 0x00FF00));
}

// Pictures made ahead of their first draw on the image decoder's worker, as the game's assets are.
class PreparedPictures : public StageScene {
protected:
    PreparedPictures() { display.releaseUploadedPixels(true); }

    // Pixels of `argb` made ahead, counting where they were made; off the loop thread the making
    // first waits for `hold` (when given).
    std::shared_ptr<media::PreparedPixels> pixels(std::uint32_t argb, std::shared_future<void> hold = {}) {
        return std::make_shared<media::PreparedPixels>([this, argb, hold] {
            if (std::this_thread::get_id() == loop) {
                ++onLoop;
            } else {
                if (hold.valid()) hold.wait();
                ++offLoop;
            }
            return std::vector<std::uint32_t>(400, argb);
        });
    }
    static std::shared_ptr<Texture> textureOf(const std::shared_ptr<media::PreparedPixels>& p) {
        return Texture::fromSource(20, 20, media::PreparedPixels::source(p));
    }

    core::Runtime rt{core::ClockKind::Virtual};
    media::ImageDecoder decoder{rt, 1};
    const display::TextureAtlas::Offload offload = [this](std::function<display::TextureAtlas::Completion()> work) {
        decoder.run(std::move(work));
    };
    const std::thread::id loop = std::this_thread::get_id();
    std::atomic<int> onLoop{0}, offLoop{0};
    int ready = 0;
    std::function<void()> countReady = [this] { ++ready; };
};

// A prepared picture, and an atlas drawn apart, are decoded on the worker only, and their first
// frame shows them; the decoded pixels leave the CPU with the upload.
TEST_F(PreparedPictures, ArePreparedOffTheLoopThreadAndDrawnOnTheirFirstFrame) {
    const auto blue = pixels(0xFF0000FFu);
    // 40 x 20: red on the left, green on the right, read row by row as an atlas's file is.
    std::atomic<int> rowsOnLoop{0}, rowsOffLoop{0};
    display::TextureAtlas apart(Texture::fromSource(40, 20, [] { return std::vector<std::uint32_t>(); }),
                                R"(<TextureAtlas imagePath="a.png">
                                     <SubTexture name="red" x="0" y="0" width="20" height="20"/>
                                     <SubTexture name="green" x="20" y="0" width="20" height="20"/>
                                   </TextureAtlas>)");
    apart.drawRegionsApart([&](const display::TextureAtlas::RowSink& sink) {
        ++(std::this_thread::get_id() == loop ? rowsOnLoop : rowsOffLoop);
        std::vector<std::uint32_t> row(40);
        for (int x = 0; x < 40; ++x) row[x] = x < 20 ? 0xFFFF0000u : 0xFF00FF00u;
        for (int y = 0; y < 20; ++y) sink(y, row.data(), 40);
        return true;
    });
    const auto misses = media::PreparedPixels::misses();
    decoder.prepare(blue, countReady);
    apart.prepareRegions(offload, countReady);
    EXPECT_EQ(ready, 0);  // never inside the calls
    ASSERT_TRUE(rt.waitFor([&] { return ready == 2; }));
    EXPECT_TRUE(blue->ready());

    const auto blueTexture = textureOf(blue);
    image(blueTexture, 10, 10);
    image(apart.getTexture("red"), 50, 10);
    image(apart.getTexture("green"), 80, 10);
    const Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(20, 20), 0x0000FF));
    EXPECT_TRUE(colorNear(px.at(60, 20), 0xFF0000));
    EXPECT_TRUE(colorNear(px.at(90, 20), 0x00FF00));
    EXPECT_EQ(offLoop, 1);
    EXPECT_EQ(onLoop, 0);
    EXPECT_EQ(media::PreparedPixels::misses(), misses);
    EXPECT_EQ(rowsOffLoop, 1);
    EXPECT_EQ(rowsOnLoop, 0);  // the regions were cut on the worker: a first draw only inflates one
    EXPECT_FALSE(blue->ready());
    EXPECT_FALSE(blueTexture->pixelsInMemory());  // one copy: on the GPU
    // Prepared once: a second preparation starts nothing.
    decoder.prepare(blue, countReady);
    EXPECT_EQ(ready, 3);
}

// Pictures disposed, or let go, while the worker decodes them end quietly (the worker touches
// only their pixels); one drawn before its pixels came is made by the draw (no blank frame), and
// its preparation is cancelled, so no second copy is kept.
TEST_F(PreparedPictures, EndQuietlyOnceGoneAndAreNeverBlankWhenDrawnEarly) {
    std::promise<void> release;
    const std::shared_future<void> hold = release.get_future().share();
    const std::vector<std::shared_ptr<media::PreparedPixels>> made = {pixels(0xFF00FF00u, hold), pixels(0xFF00FF00u, hold),
                                                                      pixels(0xFFFF0000u, hold)};
    auto disposed = textureOf(made[0]);
    auto dropped = textureOf(made[1]);
    auto early = textureOf(made[2]);
    for (const auto& p : made) decoder.prepare(p, countReady);
    disposed->dispose();
    dropped.reset();
    image(early, 10, 10);
    EXPECT_TRUE(colorNear(shot().at(20, 20), 0xFF0000));  // drawn on its first frame, made there
    EXPECT_EQ(onLoop, 1);

    release.set_value();
    ASSERT_TRUE(rt.waitFor([&] { return ready == 3; }));
    EXPECT_EQ(offLoop, 2);  // the early one was not made again
    EXPECT_FALSE(made[2]->ready());
    EXPECT_FALSE(early->pixelsInMemory());
    EXPECT_FALSE(disposed->hasPixels());
    EXPECT_TRUE(colorNear(shot().at(20, 20), 0xFF0000));
}

// A prepared picture whose GPU texture is lost with its renderer is made again from its file and
// uploaded to the next renderer.
TEST_F(PreparedPictures, AreUploadedAgainWhenTheirGpuTextureIsLost) {
    const auto blue = pixels(0xFF0000FFu);
    decoder.prepare(blue, countReady);
    ASSERT_TRUE(rt.waitFor([&] { return ready == 1; }));
    const auto texture = textureOf(blue);
    image(texture, 10, 10);
    const auto misses = media::PreparedPixels::misses();
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context);
        Renderer lost(RendererOptions{TargetKind::Headless, 200, 150});
        DisplayRenderer lostDisplay(lost);
        lostDisplay.releaseUploadedPixels(true);
        EXPECT_TRUE(colorNear(lostDisplay.captureStage(*stage).at(20, 20), 0x0000FF));
        EXPECT_FALSE(texture->pixelsInMemory());
        EXPECT_EQ(lostDisplay.stats().uploads, 1u);
        EXPECT_EQ(lostDisplay.stats().madeAtUpload, 1u);
    }
    EXPECT_EQ(offLoop, 1);
    EXPECT_EQ(onLoop, 1);  // made again for the second renderer only
    EXPECT_EQ(media::PreparedPixels::misses(), misses + 1);
}

// A frame in which nothing moved or changed is recognised; any change of place, tint, picture
// content, picture (even one of the same size at the same place), filter or visibility is not.
TEST_F(StageScene, AnUnchangedFrameIsRecognisedAndEveryChangeIsNot) {
    auto t = Texture::fromColor(20, 20, 0xFFFF0000);
    auto img = image(t, 10, 10);
    auto quad = stage->addChild(std::make_shared<Quad>(10, 10, 0x00FF00));
    EXPECT_FALSE(display.sameAsLastFrame(*stage));  // nothing to compare with yet
    EXPECT_TRUE(display.sameAsLastFrame(*stage));

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"moved", [&] { img->x(11); }},
        {"tinted", [&] { quad->color(0x0000FF); }},
        {"faded", [&] { img->alpha(0.5); }},
        {"new pixels", [&] { t->setPixels(20, 20, std::vector<std::uint32_t>(400, 0xFF0000FF)); }},
        {"another picture", [&] { img->texture(Texture::fromColor(20, 20, 0xFF0000FF)); }},
        {"a filter", [&] { img->filter(std::make_shared<display::GlowFilter>(0xFFFFFF, 1.0, 2.0)); }},
        {"the filter's colour", [&] {
             std::static_pointer_cast<display::GlowFilter>(img->filter())->color = 0x00FFFF;
         }},
        {"hidden", [&] { quad->visible(false); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        EXPECT_FALSE(display.sameAsLastFrame(*stage));
        EXPECT_TRUE(display.sameAsLastFrame(*stage));
    }
}

// Frames drawn back to back with at most one still queued draw what each was given.
TEST_F(StageScene, BoundedQueueOfFramesDrawsEveryFrame) {
    auto t = Texture::fromColor(20, 20, 0xFFFF0000);
    auto img = image(t, 0, 0);
    for (int i = 0; i < 20; ++i) {
        img->x(i * 5);
        t->setPixels(20, 20, std::vector<std::uint32_t>(400, i % 2 ? 0xFF00FF00u : 0xFFFF0000u));
        display.renderStage(*stage);
        renderer.present();
        renderer.boundQueuedFrames(1);
    }
    const Pixels px = shot();
    EXPECT_TRUE(colorNear(px.at(19 * 5 + 10, 10), 0x00FF00));
    EXPECT_TRUE(colorNear(px.at(5, 10), 0x000000));
}

// A picture drawn one texel to a pixel on whole pixels is sampled without filtering, and must
// show exactly what filtering showed: every texel on its pixel, nothing of its neighbours. Off
// the pixel grid, or scaled, it is still filtered.
TEST_F(StageScene, UnscaledPicturesOnWholePixelsShowTheirTexelsExactly) {
    // A checker of strong colours in an atlas, so that any bleed from a neighbour shows.
    std::vector<std::uint32_t> px(16 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) px[static_cast<std::size_t>(y * 16 + x)] = (x + y) % 2 ? 0xFFFF0000 : 0xFF0000FF;
    auto atlas = Texture::fromPixels(16, 8, px);
    // The right half of the atlas, at (20, 30).
    auto region = Texture::fromTexture(atlas, display::Rectangle{8, 0, 8, 8});
    image(region, 20, 30);
    // The same region half a pixel to the right: neighbours blend.
    image(region, 60.5, 30);
    // Scaled by 2 on whole pixels: filtered between texels.
    auto scaled = image(region, 100, 30);
    scaled->scale(2);
    const Pixels out = shot();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const std::uint32_t want = (x + 8 + y) % 2 ? 0xFF0000 : 0x0000FF;
            EXPECT_EQ(out.at(20 + x, 30 + y) & 0xFFFFFF, want) << x << "," << y;
        }
    // Half a pixel off: each inner pixel is half red, half blue.
    EXPECT_TRUE(colorNear(out.at(63, 33), 0x800080, 3));
    // Scaled: between two texel centres the colours mix.
    EXPECT_TRUE(colorNear(out.at(103, 34), 0x800080, 40));
}

namespace {

// The first pixel at which two pictures differ, as a message; success when they are equal.
::testing::AssertionResult samePixels(const Pixels& want, const Pixels& got) {
    if (want.width != got.width || want.height != got.height)
        return ::testing::AssertionFailure() << "size " << got.width << "x" << got.height << ", want " << want.width
                                             << "x" << want.height;
    for (int y = 0; y < want.height; ++y)
        for (int x = 0; x < want.width; ++x)
            if (want.at(x, y) != got.at(x, y))
                return ::testing::AssertionFailure() << std::hex << "pixel (" << std::dec << x << ", " << y << ") 0x"
                                                     << std::hex << got.at(x, y) << ", want 0x" << want.at(x, y);
    return ::testing::AssertionSuccess();
}

}  // namespace

// Every kind of change, drawn as damage onto the last frame, gives the pixels of the whole frame
// drawn anew; a frame without a change draws nothing, and a small change draws a small part.
TEST_F(StageScene, DamageDrawnOntoTheLastFrameEqualsTheWholeFrame) {
    DisplayRenderer damaged(renderer);
    damaged.damageTracking(true);
    // The whole frames are drawn the same way, onto a canvas, every one anew (a screenshot's).
    display.damageTracking(true);
    auto art = [](int w, int h, std::uint32_t seed) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
        for (int i = 0; i < w * h; ++i)
            px[static_cast<std::size_t>(i)] =
                Texture::premultiply(((i * 37u + seed) % 200 + 55) << 24 | ((seed * 2654435761u) ^ (i * 7919u)) >> 8);
        return px;
    };
    stage->addChild(std::make_shared<Quad>(200, 150, 0x203040));
    auto picture = Texture::fromPixels(16, 16, art(16, 16, 1));
    auto turned = image(picture, 40.37, 30.61);
    turned->rotation(0.4);
    turned->scale(1.7);
    turned->color(0xFFC080);
    turned->alpha(0.8);
    auto window = stage->addChild(std::make_shared<Sprite>());
    window->x(90);
    window->y(20);
    window->clipRect(display::Rectangle(0, 0, 60, 45));
    std::vector<std::shared_ptr<Image>> symbols;
    for (int i = 0; i < 4; ++i) {
        symbols.push_back(window->addChild(std::make_shared<Image>(Texture::fromPixels(20, 20, art(20, 20, 10 + i)))));
        symbols.back()->x(i * 17.5 - 5);
        symbols.back()->y(i * 3.25);
    }
    auto shadowed = image(Texture::fromPixels(24, 12, art(24, 12, 3)), 30, 100.5);
    shadowed->filter(std::make_shared<display::DropShadowFilter>(3, 0.7, 0x000000, 0.6, 2, 1));
    auto nine = stage->addChild(std::make_shared<display::Scale9Image>(Texture::fromPixels(30, 30, art(30, 30, 4)),
                                                                       display::Rectangle(10, 10, 10, 10)));
    nine->x(120);
    nine->y(90);
    nine->width(70);
    nine->height(40);
    auto target = display::RenderTexture::create(30, 30);
    Quad drawnInto(12, 12, 0x00FF80);
    target->draw(drawnInto);
    auto shown = image(target, 150, 5);
    bool arrived = false;
    auto late = Texture::fromSource(10, 10, [&] {
        return arrived ? std::vector<std::uint32_t>(100, 0xFFFF00FFu) : std::vector<std::uint32_t>{};
    });
    image(late, 5, 130);

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"first frame", [] {}},
        {"nothing", [] {}},
        {"moved by a fraction", [&] { turned->x(41.12); }},
        {"scaled", [&] { turned->scale(1.3); }},
        {"turned", [&] { turned->rotation(1.1); }},
        {"tinted", [&] { turned->color(0x80FFFF); }},
        {"faded", [&] { turned->alpha(0.35); }},
        {"hidden", [&] { symbols[1]->visible(false); }},
        {"shown", [&] { symbols[1]->visible(true); }},
        {"drums turn in their window", [&] {
             for (auto& s : symbols) s->y(s->y() + 6.5);
         }},
        {"another picture", [&] { symbols[2]->texture(Texture::fromPixels(20, 20, art(20, 20, 99))); }},
        {"pixels changed", [&] { picture->setPixels(16, 16, art(16, 16, 77)); }},
        {"added", [&] { image(Texture::fromPixels(8, 8, art(8, 8, 5)), 60, 60)->alpha(0.5); }},
        {"brought to the front", [&] { stage->setChildIndex(turned, stage->numChildren() - 1); }},
        {"sent behind", [&] { stage->setChildIndex(turned, 1); }},
        {"removed", [&] { symbols[3]->removeFromParent(); }},
        {"clip changed", [&] { window->clipRect(display::Rectangle(5, 5, 40, 30)); }},
        {"clip gone", [&] { window->clipRect(std::nullopt); }},
        {"filter moved", [&] { shadowed->x(33.5); }},
        {"filter's colour", [&] {
             std::static_pointer_cast<display::DropShadowFilter>(shadowed->filter())->color = 0xFF0000;
         }},
        {"filter's object changed", [&] { shadowed->scaleX(1.4); }},
        {"a glow", [&] { symbols[0]->filter(std::make_shared<display::GlowFilter>(0xFFFF00, 1.0, 3.0)); }},
        {"filter gone", [&] { shadowed->filter(nullptr); }},
        {"nine-slice resized", [&] { nine->width(50); }},
        {"render texture redrawn", [&] {
             drawnInto.x(10);
             target->draw(drawnInto);
         }},
        {"render texture moved", [&] { shown->x(140.5); }},
        {"pixels arrived", [&] { arrived = true; }},
        {"blend mode", [&] { turned->blendMode(display::BlendMode::Add); }},
        {"stage colour", [&] { stage->color(0x102030); }},
        {"nothing again", [] {}},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        change();
        damaged.resetStats();
        const bool drew = damaged.renderStage(*stage);
        const std::string name = what;
        if (name.rfind("nothing", 0) == 0) {
            EXPECT_FALSE(drew);
            EXPECT_EQ(damaged.stats().pixelsDrawn, 0u);
        } else {
            EXPECT_TRUE(drew);
            if (name == "moved by a fraction" || name == "render texture redrawn" || name == "pixels arrived") {
                EXPECT_LT(damaged.stats().pixelsDrawn, 200u * 150u / 4);
            }
        }
        // The whole frame, drawn anew.
        const Pixels whole = display.captureStage(*stage);
        EXPECT_TRUE(samePixels(whole, damaged.lastFrame()));
    }
}

// What was drawn before is not trusted after a resize, an invalidation or for a screenshot.
TEST_F(StageScene, DamageTrackingDrawsEverythingWhenThePictureMayBeLost) {
    display.damageTracking(true);
    image(Texture::fromColor(20, 20, 0xFFFF0000), 10, 10);
    const std::uint64_t all = 200u * 150u;
    auto drawn = [&] {
        display.resetStats();
        display.renderStage(*stage);
        return display.stats().pixelsDrawn;
    };
    EXPECT_EQ(drawn(), all);
    EXPECT_EQ(drawn(), 0u);
    display.invalidate();
    EXPECT_EQ(drawn(), all);
    stage->resize(180, 150);  // the fit changes: new bands
    EXPECT_EQ(drawn(), all);
    EXPECT_EQ(drawn(), 0u);
    display.resetStats();
    const Pixels shot = display.captureStage(*stage);
    EXPECT_EQ(display.stats().pixelsDrawn, all);
    EXPECT_TRUE(colorNear(shot.at(25, 20), 0xFF0000));
    EXPECT_EQ(drawn(), 0u);
}
