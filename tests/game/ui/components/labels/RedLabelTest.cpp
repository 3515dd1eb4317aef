// The red badge over the generated art.
#include <gtest/gtest.h>

#include "game/core/assets/AssetsFixture.h"
#include "ui/components/labels/RedLabel.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {
namespace {

using RedLabelTest = test::GeneratedArt;

TEST_F(RedLabelTest, ShowsZeroWhenNewAndTheCounterOnceSetInWhiteOnTheBadge) {
    RedLabel label;
    ASSERT_TRUE(label.badge());
    EXPECT_EQ(label.badge()->texture(), MainTextureUI::textureByName(MainTextureUI::RED_BADGE));
    const auto& text = *label.text();
    EXPECT_EQ(text.text(), "0");
    EXPECT_EQ(label.counter(), 0);
    // The number stands on the badge, centred in its box, in white, and takes no touches.
    const auto badge = label.badge()->getBounds(&label);
    const auto box = text.getBounds(&label);
    EXPECT_GE(box.x, badge.x);
    EXPECT_LE(box.x + box.width, badge.x + badge.width);
    EXPECT_GE(box.y, badge.y);
    EXPECT_EQ(text.hAlign(), platform::canvas::TextAlign::Center);
    EXPECT_EQ(text.color(), 0xFFFFFFu);
    EXPECT_FALSE(text.touchable());

    label.counter(12);
    EXPECT_EQ(label.counter(), 12);
    EXPECT_EQ(text.text(), "12");
}

}  // namespace
}  // namespace zelvo
