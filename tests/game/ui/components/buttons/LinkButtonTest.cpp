// The text link: its two pictures, styles, size and taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/canvas/TextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Director.h"
#include "ui/components/buttons/LinkButton.h"

namespace zelvo {
namespace {

using platform::controls::ButtonState;
using platform::display::Texture;
using platform::json::Json;

std::shared_ptr<LinkButton> link(const Json& style = nullptr, const std::string& text = "Play as guest") {
    auto l = std::make_shared<LinkButton>();
    l->init(text, style);
    return l;
}

// The brightest channel value of any opaque-enough pixel (the text's colour, unpremultiplied).
std::uint32_t brightest(const Texture& t) {
    std::uint32_t best = 0;
    for (std::uint32_t p : t.pixels()) {
        const std::uint32_t a = p >> 24;
        if (a < 250) continue;
        best = std::max(best, (p >> 16) & 0xFF);
    }
    return best;
}

// The longest run of opaque pixels on any row: an underline spans the text.
int longestRun(const Texture& t) {
    int best = 0;
    for (int y = 0; y < t.pixelHeight(); ++y) {
        int run = 0;
        for (int x = 0; x < t.pixelWidth(); ++x) {
            run = (t.pixels()[static_cast<std::size_t>(y * t.pixelWidth() + x)] >> 24) > 128 ? run + 1 : 0;
            best = std::max(best, run);
        }
    }
    return best;
}

TEST(LinkButton, WithoutStyleTheUpPictureIsWhiteUnderlinedAndTheOverPictureGreyAndPlain) {
    auto l = link();
    const Texture& up = *l->texture(ButtonState::Up);
    const Texture& over = *l->texture(ButtonState::Hover);
    EXPECT_EQ(brightest(up), 0xFFu);
    EXPECT_EQ(brightest(over), 0xCCu);
    EXPECT_GT(longestRun(up), up.pixelWidth() - 20);  // the underline, inside the margins and gutters
    EXPECT_LT(longestRun(over), over.pixelWidth() / 3);
    // Down shows the over picture, disabled the up one; four textures of their own.
    EXPECT_EQ(l->texture(ButtonState::Down)->pixels(), over.pixels());
    EXPECT_EQ(l->texture(ButtonState::Disabled)->pixels(), up.pixels());
    EXPECT_NE(l->texture(ButtonState::Down), l->texture(ButtonState::Hover));

    // The size: the text's box in the up format plus 11 px each way.
    platform::canvas::TextField field;
    field.autoSize(platform::canvas::AutoSize::Left);
    field.text("Play as guest");
    field.setTextFormat(LinkButton::defaultUpFormat());
    EXPECT_EQ(l->width(), static_cast<int>(field.width() + 11));
    EXPECT_EQ(l->height(), static_cast<int>(field.height() + 11));
    EXPECT_EQ(l->numChildren(), 1);
}

TEST(LinkButton, AStyleChangesOnlyItsOwnPictureAndUnknownNamesNothing) {
    auto plain = link();
    auto unknown = link(Json{{"up", {{"shine", 3}}}, {"over", {{"glow", true}}}});
    EXPECT_EQ(unknown->texture(ButtonState::Up)->pixels(), plain->texture(ButtonState::Up)->pixels());
    EXPECT_EQ(unknown->texture(ButtonState::Hover)->pixels(), plain->texture(ButtonState::Hover)->pixels());

    auto bigUp = link(Json{{"up", {{"size", 19}}}});
    EXPECT_GT(bigUp->texture(ButtonState::Up)->pixelWidth(), plain->texture(ButtonState::Up)->pixelWidth());
    EXPECT_EQ(bigUp->texture(ButtonState::Hover)->pixels(), plain->texture(ButtonState::Hover)->pixels());

    // The login screen's style: 0xC7812C at 19, underlined only at rest.
    auto login = link(Json{{"up", {{"size", 19}, {"color", 0xC7812C}, {"underline", true}}},
                           {"over", {{"size", 19}, {"color", 0xC7812C}, {"underline", false}}}});
    EXPECT_EQ(brightest(*login->texture(ButtonState::Up)), 0xC7u);
    EXPECT_GT(longestRun(*login->texture(ButtonState::Up)), longestRun(*login->texture(ButtonState::Hover)) * 2);
}

TEST(LinkButton, ATapDeliversExactlyOneTriggeredAndDisposeFreesTheTextures) {
    platform::core::Runtime rt{platform::core::ClockKind::Virtual};
    platform::display::Director director{rt, 1100, 724};
    auto l = director.stage().addChild(link());
    l->x(100);
    l->y(200);
    int triggered = 0;
    l->addEventListener(LinkButton::TRIGGERED, [&] { ++triggered; });
    director.stage().pointerDown(110, 210, 1, false);
    director.stage().pointerUp(110, 210, 1, false);
    EXPECT_EQ(triggered, 1);

    auto up = l->texture(ButtonState::Up);
    l->removeFromParent(true);
    EXPECT_TRUE(up->disposed());
}

}  // namespace
}  // namespace zelvo
