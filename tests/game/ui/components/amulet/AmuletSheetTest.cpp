// A sheet of amulets and avatars over the stand-in art, for a person to look at: the still
// amulets 7 and 8 and the animations in the three sizes (the animations twice, some frames
// apart), small and big avatars wearing amulets of types 1, 3 and 2 (no badge), and the default
// avatar. Set ZELVO_AMULET_SHEET to a file name to keep the picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/assets/GameAssets.h"
#include "game/ui/components/amulet/AmuletFixture.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "platform/display/Quad.h"
#include "platform/media/LocalFiles.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Pixels.h"
#include "platform/render/Renderer.h"
#include "ui/components/amulet/Amulet.h"
#include "ui/components/images/TouchImage.h"

namespace zelvo {
namespace {

constexpr int W = 600, H = 330;
constexpr std::uint32_t BACKGROUND = 0x2a3038;

class AmuletSheet : public test::AmuletFixture {
protected:
    std::string art(const std::string& path) {
        const std::string url = test::kRes + path;
        auto bytes = platform::media::readFile(GameAssets::applicationDirectory() + "/" + path);
        EXPECT_TRUE(bytes) << path;
        if (bytes) fetcher.serve(url, bytes.value());
        return url;
    }
    Json stillOf(int id, int type = 1) {
        Json r = {{"id", id}, {"type_amulet", type}};
        for (const char* size : {"small", "middle", "big"})
            r[std::string(size) + "_image"] = art("amulets/amulet_" + std::to_string(id) + "_" + size + ".png");
        return r;
    }
    Json animatedOf(int id) {
        Json r = {{"id", id}, {"type_amulet", 1}};
        for (const char* size : {"small", "middle", "big"})
            r[std::string(size) + "_animations"] = art(std::string("sng/amulet_wheel_") + size + ".amb");
        return r;
    }
    std::shared_ptr<Amulet> put(const Json& record, const std::string& size, double x, double y) {
        auto a = std::make_shared<Amulet>();
        a->size(size);
        a->x(x);
        a->y(y);
        director.stage().addChild(a);
        a->init(amulet(record));
        return a;
    }
    std::shared_ptr<UserAvatarView> avatarAt(bool big, const std::shared_ptr<IAmulet>& worn, double x, double y) {
        auto v = std::make_shared<UserAvatarView>();
        if (big) v->setSize(UserAvatarView::BIG_AVATAR_SIZE);
        v->x(x);
        v->y(y);
        director.stage().addChild(v);
        v->initClass("", worn);
        return v;
    }
    // The share of a box's pixels within 24 of a colour (0xRRGGBB) in every channel.
    static double near(const platform::render::Pixels& shot, int x0, int y0, int w, int h, std::uint32_t rgb) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) {
                bool close = true;
                for (int shift : {16, 8, 0})
                    close = close && std::abs(int((shot.at(x, y) >> shift) & 0xff) - int((rgb >> shift) & 0xff)) <= 24;
                n += close;
            }
        return double(n) / (w * h);
    }
    // The share of a box's pixels that are not the background.
    static double covered(const platform::render::Pixels& shot, int x0, int y0, int w, int h) {
        int n = 0;
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x) n += (shot.at(x, y) & 0xffffff) != BACKGROUND;
        return double(n) / (w * h);
    }
};

TEST_F(AmuletSheet, AmuletsAndAvatarsOverTheStandInArt) {
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, W, H});
    platform::render::DisplayRenderer display(renderer);
    director.stage().resize(W, H);
    director.stage().addChild(std::make_shared<platform::display::Quad>(W, H, BACKGROUND));  // over the game screen

    const double xs[] = {40, 100, 190};
    const char* sizes[] = {"small", "middle", "big"};
    for (int i = 0; i < 3; ++i) {
        put(stillOf(7), sizes[i], xs[i], 50);
        put(stillOf(8), sizes[i], xs[i] + 260, 50);
        put(animatedOf(9), sizes[i], xs[i], 140);
        put(animatedOf(9), sizes[i], xs[i] + 260, 140);
    }
    // Avatars: types 1, 3 and 2 small, then big, then the default avatar without an amulet.
    const int types[] = {1, 3, 2};
    for (int i = 0; i < 3; ++i) {
        avatarAt(false, amulet(stillOf(i == 1 ? 8 : 7, types[i])), 20 + i * 60, 230);
        avatarAt(true, amulet(stillOf(i == 1 ? 8 : 7, types[i])), 210 + i * 80, 230);
    }
    avatarAt(false, nullptr, 460, 230);
    avatarAt(true, nullptr, 460 + 50, 230);

    ASSERT_TRUE(load([&] {
        int clips = 0;
        for (int i = 0; i < director.stage().numChildren(); ++i)
            if (auto a = std::dynamic_pointer_cast<Amulet>(director.stage().getChildAt(i)); a && a->clip()) ++clips;
        return clips == 6;
    }));
    // The second copy of each animation a few frames on.
    for (int i = 0; i < director.stage().numChildren(); ++i)
        if (auto a = std::dynamic_pointer_cast<Amulet>(director.stage().getChildAt(i)); a && a->clip() && a->x() > 260)
            a->clip()->currentFrame(3);
    frames(1);
    rt.waitFor([] { return false; }, 300);
    rt.advance(300);
    auto shot = display.captureStage(director.stage());
    if (const char* file = std::getenv("ZELVO_AMULET_SHEET")) platform::render::savePng(shot, file);

    EXPECT_GT(covered(shot, 40 - 14, 50 - 14, 28, 28), 0.3) << "the small still amulet";
    EXPECT_GT(covered(shot, 190 - 39, 50 - 39, 78, 78), 0.3) << "the big still amulet";
    EXPECT_GT(covered(shot, 190 - 39, 140 - 39, 78, 78), 0.3) << "the big animation";
    // The badges of types 1 (amulet 7, teal) and 3 (amulet 8, yellow) stand centred 5 px in from
    // the avatar's lower right corner; a type 2 amulet has none.
    auto badge = [&](int x, int y, int side, std::uint32_t rgb) { return near(shot, x + side - 10, y + side - 10, 10, 10, rgb); };
    EXPECT_GT(badge(20, 230, 44, 0x20a0a0), 0.3) << "type 1's small badge";
    EXPECT_GT(badge(80, 230, 44, 0xe0c020), 0.3) << "type 3's small badge";
    EXPECT_GT(badge(210, 230, 60, 0x20a0a0), 0.3) << "type 1's middle badge";
    EXPECT_GT(badge(290, 230, 60, 0xe0c020), 0.3) << "type 3's middle badge";
    EXPECT_EQ(badge(140, 230, 44, 0x20a0a0), 0.0) << "no badge for type 2";
    EXPECT_EQ(badge(370, 230, 60, 0x20a0a0), 0.0) << "no badge for type 2";
}

}  // namespace
}  // namespace zelvo
