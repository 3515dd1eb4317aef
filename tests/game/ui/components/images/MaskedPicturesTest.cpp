// Remote pictures with the options no screen sets, drawn headless: the avatar's canvas mask
// (only with a mask object), the rounded native mask with its border, the completion function
// and clearing.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/support/PixelColours.h"
#include "game/support/RemotePictures.h"
#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/TextureBridge.h"
#include "platform/display/Image.h"
#include "platform/display/Quad.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "ui/components/images/AvatarImage.h"
#include "ui/components/images/ExternalImage.h"
#include "utils/bitmap/BitmapUtils.h"

namespace zelvo {
namespace {

namespace pd = platform::display;
namespace pr = platform::render;

constexpr std::uint32_t kAvatarColour = 0x3355AA, kBlack = 0x000000;
const std::string kAvatar = "http://127.0.0.1/graph/7/picture?width=80&height=80";
const std::string kChakra = "http://127.0.0.1/res/chakra/chakra_2.png";

using test::rgbNear;

// A black 60 x 50 stage drawn headless, and pictures of 40 x 40 served by the scripted fetcher.
class MaskedPicturesTest : public test::RemoteFixture {
protected:
    MaskedPicturesTest() : renderer(pr::RendererOptions{pr::TargetKind::Headless, 60, 50}), display(renderer) {
        display.serveRenderTextures();
        stage = std::make_shared<pd::Stage>(60, 50, 0x000000);
        fetcher.serve(kAvatar, test::pngOf(40, 40, kAvatarColour));
        fetcher.serve(kChakra, test::pngOf(40, 40, kAvatarColour));
    }
    void TearDown() override {
        DynamicAssets::dropInstance();
        AvatarLoader::dropInstance();
    }
    pr::Pixels shot() { return display.captureStage(*stage); }

    // A drawn circle of radius 20 about (20, 20).
    static std::shared_ptr<pd::Image> circle() {
        platform::canvas::Shape shape;
        shape.graphics().beginFill(0xFFFFFF);
        shape.graphics().drawCircle(20, 20, 20);
        shape.graphics().endFill();
        return std::make_shared<pd::Image>(platform::canvas::toTexture(BitmapUtils::copyAsBitmapDataSprite(shape)));
    }

    pr::Renderer renderer;
    pr::DisplayRenderer display;
    std::shared_ptr<pd::Stage> stage;
};

TEST_F(MaskedPicturesTest, TheCanvasMaskTakesTheMaskObjectsPlaceAndOnlyWithOne) {
    struct Case {
        bool maskObject, canvasMask;
        std::uint32_t corner, lowMiddle;  // at (3, 3): outside the circle, inside the top half
    } cases[] = {
        {false, true, kAvatarColour, kAvatarColour},  // the canvas mask alone is not applied
        {true, false, kAvatarColour, kBlack},         // the mask object: the top half
        {true, true, kBlack, kAvatarColour},          // the canvas mask in its place: the circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.maskObject) + std::to_string(c.canvasMask));
        auto avatar = stage->addChild(std::make_shared<AvatarImage>());
        if (c.maskObject) avatar->setMask(std::make_shared<pd::Quad>(40, 20));
        if (c.canvasMask) avatar->canvasMask(circle());
        bool shown = false;
        avatar->addEventListener(ExternalImage::LOADED, [&] { shown = true; });
        avatar->init(kAvatar);
        ASSERT_TRUE(settle([&] { return shown; }));
        const pr::Pixels px = shot();
        EXPECT_TRUE(rgbNear(px.at(20, 10), kAvatarColour));
        EXPECT_TRUE(rgbNear(px.at(3, 3), c.corner));
        EXPECT_TRUE(rgbNear(px.at(20, 35), c.lowMiddle));
        avatar->removeFromParent(true);
    }
}

TEST_F(MaskedPicturesTest, TheNativeMaskRoundsTheCornersUnderItsBorder) {
    auto picture = stage->addChild(std::make_shared<ExternalImage>());
    picture->naviveMask(true);
    picture->nmBorderColor(0xFF0000);
    picture->nmBorderRound(16);
    int loaded = 0, completed = 0;
    picture->addEventListener(ExternalImage::LOADED, [&] { ++loaded; });
    picture->onResourceLoaded([&] {
        EXPECT_EQ(loaded, 1);  // after "loaded"
        ++completed;
    });
    picture->init(kChakra);
    rt.advance(200);
    ASSERT_TRUE(settle([&] { return completed == 1; }));
    const pr::Pixels px = shot();
    EXPECT_TRUE(rgbNear(px.at(20, 20), kAvatarColour));
    EXPECT_TRUE(rgbNear(px.at(0, 20), 0xFF0000));  // the border, 2 px along the edge
    EXPECT_TRUE(rgbNear(px.at(1, 20), 0xFF0000));
    EXPECT_TRUE(rgbNear(px.at(3, 20), kAvatarColour));
    EXPECT_TRUE(rgbNear(px.at(0, 0), kBlack));  // cut off by the rounded corner
    EXPECT_TRUE(rgbNear(px.at(39, 39), kBlack));
}

TEST_F(MaskedPicturesTest, ClearEmptiesThePictureGivesItsTextureBackAndLetsItStartAgain) {
    auto picture = stage->addChild(std::make_shared<ExternalImage>());
    int loaded = 0;
    picture->addEventListener(ExternalImage::LOADED, [&] { ++loaded; });
    picture->init(kChakra);
    rt.advance(200);
    ASSERT_TRUE(settle([&] { return loaded == 1; }));
    picture->clear();
    EXPECT_EQ(picture->numChildren(), 0);
    EXPECT_FALSE(picture->image());
    EXPECT_FALSE(picture->isInit());
    EXPECT_FALSE(DynamicAssets::getInstance().getTexture("chakra_2"));
    EXPECT_TRUE(rgbNear(shot().at(20, 20), kBlack));

    // A picture cleared right after its init shows nothing of that load afterwards.
    picture->init(kChakra);
    picture->clear();
    rt.advance(200);
    rt.runPosted();
    EXPECT_FALSE(picture->image());
    EXPECT_EQ(picture->numChildren(), 0);
    const int before = loaded;
    picture->init(kChakra);
    rt.advance(200);
    ASSERT_TRUE(settle([&] { return loaded == before + 1; }));
    EXPECT_TRUE(rgbNear(shot().at(20, 20), kAvatarColour));
}

}  // namespace
}  // namespace zelvo
