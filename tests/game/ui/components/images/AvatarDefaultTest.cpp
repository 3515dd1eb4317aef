// The default avatar under a loaded one, over the generated art.
#include <gtest/gtest.h>

#include <memory>

#include "game/core/assets/AssetsFixture.h"
#include "game/support/RemotePictures.h"
#include "ui/components/images/AvatarImage.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {
namespace {

class AvatarDefault : public test::GeneratedArt {
protected:
    // A loader an earlier test left may hold transfers on a fetcher gone with that test.
    void SetUp() override { AvatarLoader::dropInstance(); }
    void TearDown() override { AvatarLoader::dropInstance(); }
};

TEST_F(AvatarDefault, TheLoadedAvatarLiesAboveTheDefaultAndAFailedOneLeavesTheDefault) {
    test::ScriptedFetcher fetcher(*rt);
    fetcher.serve("http://127.0.0.1/graph/5/picture?width=80&height=80", test::pngOf(80, 80, 0x204060));
    auto avatar = std::make_shared<AvatarImage>();
    avatar->assetDefault();
    EXPECT_FALSE(avatar->isInit());
    ASSERT_EQ(avatar->numChildren(), 1);
    auto fallback = avatar->getChildAt(0);
    avatar->init("http://127.0.0.1/graph/5/picture?width=80&height=80");
    ASSERT_TRUE(rt->waitFor([&] { return avatar->numChildren() == 2; }, 5000));
    EXPECT_EQ(avatar->getChildAt(0), fallback);
    EXPECT_EQ(avatar->getChildAt(1), avatar->image());

    auto failed = std::make_shared<AvatarImage>();
    failed->assetDefault();
    failed->init("http://127.0.0.1/graph/404/picture");
    ASSERT_TRUE(rt->waitFor([&] { return AvatarLoader::getInstance().resourceQueue()->items().back()->failed(); }, 5000));
    rt->runPosted();
    EXPECT_EQ(failed->numChildren(), 1);
}

}  // namespace
}  // namespace zelvo
