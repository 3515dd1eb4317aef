#pragma once
// The label colours and drop shadows a state button shows in each of its five states: the gold
// set (dark brown labels, white shadows but a black one when disabled) and the purple set (white
// labels, black shadows but a white one when chosen), each shadow 2 px at 0.7 radians, half
// opaque, and no two labels sharing a shadow.

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/display/FragmentFilter.h"
#include "ui/components/buttons/cButton.h"
#include "ui/components/buttons/vButton.h"

namespace zelvo::test {

enum class LabelKind { Gold, Purple };

inline void expectLabelShadows(const cButton& button, LabelKind kind) {
    ASSERT_TRUE(button.view());
    const auto& view = *button.view();
    const bool gold = kind == LabelKind::Gold;
    // up, down, over, disabled, chosen
    const std::uint32_t goldText[] = {0x33120B, 0x33120B, 0x33120B, 0x8B837B, 0x33120B};
    const std::uint32_t purpleText[] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0x8B837B, 0x33120B};
    std::set<const platform::display::FragmentFilter*> seen;
    for (int state = vButton::UP; state < vButton::STATE_COUNT; ++state) {
        SCOPED_TRACE(vButton::stateName(state));
        const auto& label = view.label(state);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->textFormat().color, gold ? goldText[state] : purpleText[state]);
        const auto* shadow = dynamic_cast<const platform::display::DropShadowFilter*>(label->filter().get());
        ASSERT_NE(shadow, nullptr);
        const bool white = gold ? state != vButton::DISABLED : state == vButton::CHOOSEN;
        EXPECT_EQ(shadow->color, white ? 0xFFFFFFu : 0x000000u);
        EXPECT_EQ(shadow->distance, 2);
        EXPECT_DOUBLE_EQ(shadow->angle, 0.7) << "radians";
        EXPECT_DOUBLE_EQ(shadow->alpha, 0.5);
        EXPECT_TRUE(seen.insert(shadow).second) << "a shadow of its own";
    }
}

}  // namespace zelvo::test
