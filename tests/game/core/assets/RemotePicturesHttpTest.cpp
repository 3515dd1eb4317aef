// Remote pictures over real HTTP from the stand-in server on 127.0.0.1: the texture cache by
// file name and the avatar loader by full URL.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/assets/DynamicAssets.h"
#include "game/support/RemotePictures.h"
#include "platform/core/Base64.h"
#include "platform/media/ImageDecoder.h"
#include "platform/media/StandardFetcher.h"
#include "platform/net/HttpClient.h"
#include "support/DevServer.h"
#include "support/WaitFor.h"
#include "utils/loader/AvatarLoader.h"

namespace zelvo {
namespace {

using Json = nlohmann::ordered_json;
using platform::display::Texture;
using testsupport::DevServer;
using testsupport::waitUntil;

// Runs on the real clock and real sockets, so the time a load takes is not known: the tests wait
// on a condition for up to 5000 ms instead of advancing a clock.
class RemotePicturesHttp : public ::testing::Test {
  protected:
    void SetUp() override {
        // The server is shared between tests, so it is reset before the rules are added; the
        // request counts checked below rely on that.
        server.reset();
        server.addRule(Json::array({
            {{"path", "/res/chakra/chakra_3.png"},
             {"action", "answer"},
             {"contentType", "image/png"},
             {"bodyBase64", platform::core::Base64::encode(test::pngOf(6, 4, 0xCC8800))}},
            {{"path", "/graph/100/picture"},
             {"action", "answer"},
             {"contentType", "image/png"},
             {"bodyBase64", platform::core::Base64::encode(test::pngOf(80, 80, 0x224466))}},
        }));
    }
    void TearDown() override {
        // Both loaders are singletons that outlive the test. They go here, while the runtime and
        // the HTTP client below still exist.
        DynamicAssets::dropInstance();
        AvatarLoader::dropInstance();
    }

    DevServer& server = DevServer::shared();
    // Declared first because the members after it are built on it; they are destroyed in reverse
    // order, before the runtime.
    platform::core::Runtime rt{platform::core::ClockKind::Real};
    platform::net::HttpClient http{rt};
    platform::media::ImageDecoder decoder{rt};
    platform::media::StandardFetcher fetcher{rt};
};

TEST_F(RemotePicturesHttp, TheTextureCacheLoadsABatchOnceAndSharesItByFileName) {
    std::vector<std::shared_ptr<Texture>> got;
    auto keep = [&](const std::shared_ptr<Texture>& t) { got.push_back(t); };
    auto& cache = DynamicAssets::getInstance();
    cache.getTextureByURL(server.url("/res/chakra/chakra_3.png?v=1"), keep);
    // Differs from the line above in its query alone. Both come down to the name chakra_3, so they
    // share one fetch, made with the first URL.
    cache.getTextureByURL(server.url("/res/chakra/chakra_3.png?v=2"), keep);
    cache.getTextureByURL(server.url("/res/missing/none.png"), keep);  // 404: waits, the others go on
    ASSERT_TRUE(waitUntil(
        rt, [&] { return got.size() == 2; }, 5000, "the chakra picture"));
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(got[0]->width(), 6);
    EXPECT_EQ(got[0]->height(), 4);
    EXPECT_FALSE(got[0]->pixelsInMemory());  // kept as its file until drawn or read
    // Pixels read as alpha, red, green, blue: the opaque 0xCC8800 of the picture comes back as
    // 0xFFCC8800.
    EXPECT_EQ(got[0]->pixels()[0], 0xFFCC8800u);
    EXPECT_EQ(server.requests("/res/chakra/chakra_3.png").size(), 1u);
    EXPECT_EQ(server.requests("/res/chakra/chakra_3.png")[0]["rawQuery"], "v=1");
}

TEST_F(RemotePicturesHttp, TheAvatarLoaderAsksForTheFullUrlWithItsQuery) {
    IBaseResourceLoader::Content content;
    // Going by file name, as the texture cache does, every address of this form would be called
    // "picture", so avatars need the full URL to stay apart.
    AvatarLoader::getInstance().getResource(server.url("/graph/100/picture?width=80&height=80"),
                                            [&](const IBaseResourceLoader::Content& c) { content = c; });
    ASSERT_TRUE(waitUntil(
        rt, [&] { return content != nullptr; }, 5000, "the avatar"));
    EXPECT_EQ(content->width, 80);
    EXPECT_EQ(server.requests("/graph/100/picture")[0]["rawQuery"], "width=80&height=80");
}

}  // namespace
}  // namespace zelvo
