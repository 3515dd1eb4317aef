// The red badge over the generated art.
#include <gtest/gtest.h>

#include "game/core/assets/AssetsFixture.h"
#include "ui/components/labels/RedLabel.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {
namespace {

using RedLabelTest = test::GeneratedArt;

TEST_F(RedLabelTest, ShowsZeroWhenNewAndTheCounterOnceSet) {
    RedLabel label;
    ASSERT_TRUE(label.badge());
    EXPECT_EQ(label.badge()->texture(), MainTextureUI::textureByName(MainTextureUI::RED_BADGE));
    EXPECT_EQ(label.badge()->x(), 0);
    const auto& text = *label.text();
    EXPECT_EQ(text.text(), "0");
    EXPECT_EQ(label.counter(), 0);
    EXPECT_EQ(text.x(), 5);
    EXPECT_EQ(text.y(), 6);
    EXPECT_EQ(text.width(), 25);
    EXPECT_EQ(text.height(), 30);
    EXPECT_EQ(text.fontName(), "Arial");
    EXPECT_EQ(text.fontSize(), 13);
    EXPECT_TRUE(text.bold());
    EXPECT_EQ(text.color(), 0xFFFFFFu);
    EXPECT_EQ(text.hAlign(), platform::canvas::TextAlign::Center);
    EXPECT_EQ(text.vAlign(), platform::canvas::VerticalAlign::Top);
    EXPECT_FALSE(text.autoScale());
    EXPECT_FALSE(text.touchable());

    label.counter(12);
    EXPECT_EQ(label.counter(), 12);
    EXPECT_EQ(text.text(), "12");
}

}  // namespace
}  // namespace zelvo
