#pragma once
// Amulets and avatars on the virtual clock: the generated atlases, a game screen for the popup
// manager, a scripted fetcher serving still pictures and SNG files, and the sounds asked for.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/gameViews/GeneratedArt.h"
#include "game/sng/SngWriter.h"
#include "game/support/RemotePictures.h"
#include "gameViews/GameMain.h"
#include "platform/display/Director.h"
#include "platform/json/Json.h"
#include "storage/amulet/AmuletVO.h"
#include "ui/components/buttons/ButtonSound.h"
#include "utils/loader/AvatarLoader.h"
#include "utils/loader/BatchLoaderWrapper.h"

namespace zelvo::test {

inline const std::string kRes = "http://127.0.0.1/res/";

// The still pictures of amulet 7 and the animations, as the tests' server holds them.
inline std::string stillLink(const std::string& size) { return kRes + "amulets/amulet_7_" + size + ".png"; }
inline std::string animationLink(const std::string& size) { return kRes + "sng/wheel_" + size + ".amb"; }

// An animation of two frames on a canvas of `side` pixels (a 1-pixel offset each way).
inline std::vector<std::uint8_t> animationOf(int side) {
    SngFile f;
    f.totalFrames = 2;
    f.width = f.height = std::uint32_t(side - 1);
    f.xOffset = f.yOffset = 1;
    f.base = picture(side, side, 0xFF806020);
    f.records = {picture(side - 1, side - 1, 0xFF2080C0), picture(side - 1, side - 1, 0xFFC02080)};
    return f.bytes();
}

class AmuletFixture : public RemoteFixture {
protected:
    using Json = platform::json::Json;

    static void SetUpTestSuite() { loadGeneratedArt(); }
    void SetUp() override {
        // Caches of this test's fetcher and decoder, whatever an earlier test left.
        DynamicAssets::dropInstance();
        BatchLoaderWrapper::dropInstance();
        AvatarLoader::dropInstance();
        director.stage().addChild(screen);
        screen->preInit();
        ButtonSound::listener([this](const std::string& name) { sounds.push_back(name); });
        for (auto [size, side] : {std::pair{"small", 28}, {"middle", 38}, {"big", 78}}) {
            fetcher.serve(stillLink(size), pngOf(side, side, 0x20A0A0));
            fetcher.serve(animationLink(size), animationOf(side - 2));
        }
    }
    void TearDown() override {
        ButtonSound::listener(nullptr);
        screen->dispose();
        DynamicAssets::dropInstance();
        BatchLoaderWrapper::dropInstance();
        AvatarLoader::dropInstance();
    }

    // An amulet record with the server's keys.
    static std::shared_ptr<AmuletVO> amulet(const Json& record) {
        auto a = std::make_shared<AmuletVO>();
        a->parseServerResponse(record);
        return a;
    }
    static Json still(int id = 7, int type = 1) {
        return {{"id", id}, {"type_amulet", type}, {"small_image", stillLink("small")},
                {"middle_image", stillLink("middle")}, {"big_image", stillLink("big")}};
    }
    static Json animated(int id = 9, int type = 1) {
        Json r = still(id, type);
        for (const char* size : {"small", "middle", "big"}) r[std::string(size) + "_animations"] = animationLink(size);
        return r;
    }
    // Lets the texture cache's batch go and the loads and decodes come back.
    ::testing::AssertionResult load(const std::function<bool()>& done) {
        rt.advance(200);
        return settle(done);
    }
    void frames(int n) {
        const std::int64_t target = rt.frameCount() + n;
        while (rt.frameCount() < target) rt.advance(1);
    }
    std::shared_ptr<PopupWindowsController> popups() { return screen->popupWindows(); }

    platform::display::Director director{rt, 1100, 724};
    std::shared_ptr<GameMain> screen = std::make_shared<GameMain>();
    std::vector<std::string> sounds;
};

}  // namespace zelvo::test
