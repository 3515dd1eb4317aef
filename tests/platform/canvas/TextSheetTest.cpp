/*
 * Lays out one tall picture of text samples and checks that each table style leaves visible ink.
 * The style table drives the first part: each entry becomes a row with its name and the same
 * sample text on a light and a dark panel, and the row's top and height are remembered. Below the
 * rows stands a block of hand-placed texts with shadows, a glow and markup. The whole tree is then
 * drawn into a bitmap once, and the remembered rows say where to look for ink.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/canvas/DisplayNode.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "platform/canvas/TextField.h"

// A sheet of every text look the screens use: the named text styles, the label shadows of the
// buttons, and the HTML texts. Set ZELVO_TEXT_SHEET to a file name to keep the picture.

using namespace platform::canvas;

namespace {

struct Style {
    // Printed at the left of the row and in the failure message, so it identifies a style both on
    // the picture and in the log.
    const char* name;
    double size;
    // Any letter other than C or R ends up left-aligned, because the test compares against those
    // two alone.
    char align;  // L, C, R
    std::uint32_t color;
    bool bold;
};

// The named styles of the skin tables (all in "Arial"); chakra styles, which take the chakra's
// colour, are shown in black.
const Style kStyles[] = {
    {"CHAKRAS_FONT", 12, 'L', 0x000000, false},
    {"CHAKRAS_ARROW_FONT", 12, 'C', 0x56150A, false},
    {"POPUP_CHAKRAS_FONT", 25, 'L', 0x000000, false},
    {"POPUP_CHAKRAS_FONT_DESCRIPTION", 15, 'L', 0x000000, false},
    {"REEL_FONT1", 18, 'C', 0xB07652, false},
    {"REEL_FONT2", 18, 'C', 0xFFFFFF, false},
    {"REEL_FONT3", 80, 'C', 0xFE2365, false},
    {"REEL_FONT4", 18, 'L', 0xEFAD6B, false},
    {"REEL_FONT5", 18, 'R', 0xEFAD6B, false},
    {"HOROSCOPE_FONT1", 20, 'C', 0xFFFFFF, false},
    {"HOROSCOPE_FONT2", 50, 'C', 0xFFFFFF, false},
    {"HOROSCOPE_predictionInfo", 17, 'L', 0xE6B365, false},
    {"HOROSCOPE_prediction", 17, 'L', 0xFFFFFF, false},
    {"HOROSCOPE_InfoTextBig", 22, 'L', 0xFB36FF, false},
    {"HOROSCOPE_InfoTextSmall", 14, 'L', 0xCAAAD1, false},
    {"HOROSCOPE_InfoNumberSmall", 33, 'C', 0xFFFFFF, false},
    {"HOROSCOPE_InfoNumberBig", 70, 'L', 0xFFFFFF, false},
    {"SCROLL_USER_NAME", 11, 'L', 0x7B6E63, false},
    {"SCROLL_USER_ZELVO", 11, 'L', 0x6A1E0A, false},
    {"FOOTER_SILVER_WIN_TEXT", 16, 'L', 0x999999, false},
    {"FOOTER_SILVER_WIN", 16, 'L', 0xFFFFFF, false},
    {"FOOTER_ZELVO_WIN", 16, 'L', 0xDE9671, false},
    {"FOOTER_ACTIVATE_TEXT", 10, 'L', 0xE6A582, false},
    {"FONT1", 14, 'L', 0x9D614D, false},
    {"FONT2", 14, 'L', 0xC66C63, false},
    {"FONT3", 12, 'L', 0x9D614D, false},
    {"FONT4", 12, 'C', 0xC66C63, false},
    {"FONT5", 22, 'C', 0xC66C63, false},
    {"FONT6", 16, 'C', 0x9D614D, false},
    {"FONT7", 12, 'C', 0xC66C63, false},
    {"FONT8", 12, 'L', 0xC66C63, false},
    {"FONT9", 13, 'L', 0x666666, false},
    {"CHAT_FONT1", 16, 'L', 0xA85746, false},
    {"CHAT_FONT2", 12, 'L', 0x000000, false},
    {"NOTIFICATION1", 22, 'L', 0x666666, false},
    {"NOTIFICATION2", 22, 'L', 0x7B3521, false},
    {"NOTIFICATION3", 12, 'L', 0x7B3521, false},
    {"SCORE_FUTER", 12, 'C', 0x9F8681, false},
    {"SCORE_NAME", 16, 'L', 0xFFCC99, false},
    {"SCORE_NUMBERS", 16, 'C', 0xA86A2D, false},
    {"SCORE_ZELVO", 22, 'R', 0xFFCC99, false},
    {"SCORE_CHAKRA_FOOTER", 22, 'L', 0xFFCC99, false},
    {"SCORE_CHAKRAS_FONT", 12, 'C', 0x000000, false},
    {"STORE_FOOTER", 18, 'C', 0xFFFFFF, false},
    {"STORE_NAME", 16, 'C', 0xFFCC99, false},
    {"STORE_DESCRIPTION", 11, 'C', 0xFFCC99, false},
    {"STORE_USD", 17, 'L', 0x3399FF, true},
    {"STORE_SLVER", 17, 'L', 0xFFFFFF, true},
    {"STORE_RED_PRICE", 17, 'L', 0xFF0000, true},
    {"STORE_POPUPCONFIRM1", 16, 'C', 0xFFFFFF, false},
    {"STORE_POPUP_CONFIRM2", 12, 'L', 0xFFFFFF, false},
    {"STORE_POPUP_CONFIRM3", 12, 'L', 0xFF9900, false},
    {"STORE_POPUP_NOT_ENOUGTH", 16, 'C', 0xFF0000, false},
    {"STORE_CHECK_BOX", 10, 'C', 0xCA8B11, true},
    {"STORE_TIMER", 18, 'C', 0xFF0000, true},
    {"STORE_TO_UNLOCK_TEXT", 12, 'C', 0xFFFFFF, false},
    {"STORE_TO_UNLOCK_CHAKRAS_FONT", 12, 'C', 0x000000, false},
    {"STORE_SILVER_NAME", 30, 'L', 0xFFFFFF, true},
    {"STORE_SILVER_MASS", 35, 'L', 0xA89591, false},
    {"STORE_SILVER_HEADER", 18, 'L', 0x8A7570, false},
    {"STORE_SILVER_USD", 28, 'L', 0xDF9E3F, false},
    {"STORE_SILVER_NEW_PRICE", 28, 'L', 0x0099FF, true},
    {"USER_PROFILER_AMULET1", 14, 'L', 0x61524B, false},
    {"USER_PROFILER_AMULET2", 14, 'L', 0xFF0000, true},
    {"BALANCE_BUY1", 25, 'C', 0xFFFFFF, false},
    {"BALANCE_BONUS1", 24, 'L', 0xFFFFFF, false},
    {"BALANCE_BONUS2", 48, 'L', 0xFF0066, true},
    {"DAILI_POSITION", 11, 'C', 0xCEA382, false},
    {"DAILI_POSITION_BIG", 20, 'C', 0xFFCC00, false},
    {"NEW_CHAKRA_HEADER", 16, 'C', 0xEBC280, false},
    {"NEW_CHAKRA_NAME", 30, 'L', 0x000000, false},
    {"NEW_CHAKRA_DESCRIPTONS", 20, 'L', 0x000000, false},
    {"NEW_CHAKRA_FREE_SPINS1", 20, 'L', 0xEBC280, false},
    {"NEW_CHAKRA_FREE_SPINS2", 20, 'L', 0xFF0000, false},
    {"MAIN_GRAY_TEXT", 12, 'L', 0x7B6E63, false},
    {"DARK_RED_TEXT", 12, 'L', 0x990000, false},
    {"TITLE_LIGHT_RED_TEXT", 16, 'L', 0x9D614D, true},
};

// Builds a fixed-size box at (x, y) and returns it unattached: the caller still has to add it to
// the sheet, or it is not drawn.
std::shared_ptr<TextField> field(double x, double y, double w, double h, const TextFormat& f, const std::string& text,
                                  bool html = false) {
    auto tf = std::make_shared<TextField>();
    tf->x(x);
    tf->y(y);
    tf->width(w);
    tf->height(h);
    // The format goes in before the text on purpose. Applied after HTML text it would win over the
    // markup, and a colour such as #c40200 in the tournament text would turn into the base colour.
    tf->setTextFormat(f);
    if (html)
        tf->htmlText(text);
    else
        tf->text(text);
    return tf;
}

TextFormat fmt(const char* font, double size, std::uint32_t color, bool bold = false,
               TextAlign align = TextAlign::Left) {
    TextFormat f;
    f.font = font;
    f.size = size;
    f.color = color;
    f.bold = bold;
    f.align = align;
    // Kerning is on for all texts of the sheet, so pairs such as "AV" stand closer than in a
    // format left at its defaults.
    f.kerning = true;
    return f;
}

// Takes the angle in degrees, so 0.7 here is almost horizontal. An angle in radians has to go
// through DropShadowFilter::fromRadians instead, as the spin text's does.
std::shared_ptr<DropShadowFilter> shadow(double distance, double degrees, std::uint32_t color, double alpha) {
    return std::make_shared<DropShadowFilter>(distance, degrees, color, alpha, 0, 0);
}

}  // namespace

// Only the style rows are checked for ink. The block of shadows and HTML texts is drawn for the
// eye, so a mistake there shows in the saved picture but does not fail the test.
TEST(TextSheet, ShowsEveryStyleShadowAndHtmlText) {
    const double W = 1100, rowGap = 4;
    auto sheet = std::make_shared<Sprite>();
    std::vector<std::pair<double, double>> rows;  // top and height of every style's sample
    double y = 10;
    sheet->addChild(field(10, y, 1080, 40, fmt(Fonts::TITLE, 30, 0x33120B), "Text sheet"));
    y += 44;
    for (const auto& s : kStyles) {
        // The row grows with the font: size 12 gives 12 * 1.25 + 6 = 21 pixels, size 80 gives 106.
        // Sizes such as 11 give fractions (19.75), so later rows can start between two pixels.
        double h = s.size * 1.25 + 6;
        TextAlign a = s.align == 'C' ? TextAlign::Center : s.align == 'R' ? TextAlign::Right : TextAlign::Left;
        sheet->addChild(field(10, y, 250, h, fmt(Fonts::ARIAL, 11, 0x555555), s.name));
        // The sample twice: over a light and over a dark panel, so that every colour shows.
        for (int panel = 0; panel < 2; ++panel) {
            // The panels start at 270 and 685. Each is 410 wide, which leaves 5 between them and
            // ends the second at 1095, inside the 1100 of the sheet. The ink check repeats these
            // numbers, so change both together.
            double px = 270 + panel * 415;
            auto bg = std::make_shared<Shape>();
            bg->graphics().beginFill(panel == 0 ? 0xF3E6D0 : 0x3A2A22);
            bg->graphics().drawRect(px, y, 410, h);
            // The panel is added before its text, since later children are drawn on top; the other
            // way round it would hide the sample.
            sheet->addChild(bg);
            auto tf = field(px, y, 410, h, fmt(Fonts::ARIAL, s.size, s.color, s.bold, a), "Zelvo 1,234,567 WIN");
            // Large samples are wider than the panel and shrink to fit it: at size 80 this text
            // would need over 700 pixels. Samples that fit keep their size.
            tf->autoScale(true);
            sheet->addChild(tf);
        }
        // One entry per style in table order, so that index i below names the same style in both
        // lists.
        rows.emplace_back(y, h);
        y += h + rowGap;
    }

    // Label shadows of the buttons (degrees), shadows of the spin texts (radians), HTML texts.
    y += 10;
    // Added ahead of the texts so that it lies behind them. It is 330 high, and the lowest text
    // box ends 320 below its top (10 + 220 + 90), so a text placed lower needs a taller backdrop.
    auto backdrop = std::make_shared<Shape>();
    backdrop->graphics().beginFill(0x8A5A8E);
    backdrop->graphics().drawRect(0, y, W, 330);
    sheet->addChild(backdrop);
    double top = y + 10;
    auto gold = field(10, top, 220, 44, fmt(Fonts::TITLE, 30, 0x33120B, false, TextAlign::Center), "Try again");
    gold->filters({shadow(2, 0.7, 0xFFFFFF, 0.5)});
    auto goldOff = field(240, top, 220, 44, fmt(Fonts::TITLE, 30, 0x8B837B, false, TextAlign::Center), "Collect");
    goldOff->filters({shadow(2, 0.7, 0x000000, 0.5)});
    auto purple = field(470, top, 200, 44, fmt(Fonts::ARIAL, 14, 0xFFFFFF, false, TextAlign::Center), "Invite Friends");
    purple->filters({shadow(2, 0.7, 0x000000, 0.5)});
    auto small = field(680, top, 200, 44, fmt(Fonts::ARIAL, 11, 0x594437, true, TextAlign::Center), "SEND 50 SILVER COINS");
    small->filters({shadow(1, 1, 0xFFFFFF, 0.5)});
    auto spin = field(890, top, 120, 60, fmt(Fonts::TITLE, 40, 0xFFFFFF, false, TextAlign::Center), "SPIN");
    // 0.785 radians is about 45 degrees, so this shadow falls diagonally, unlike the nearly
    // horizontal ones of the buttons.
    spin->filters({std::make_shared<DropShadowFilter>(DropShadowFilter::fromRadians(3, 0.785, 0, 0.5))});
    auto glow = field(10, top + 60, 300, 50, fmt(Fonts::TITLE, 36, 0xFFCA26), "Glowing 500");
    glow->filters({std::make_shared<GlowFilter>(0xFF5E06, 1, 8, 8, 2)});
    auto error = field(330, top + 60, 240, 150, fmt(Fonts::TITLE, 35, 0xFFFFFF, false, TextAlign::Center),
                       "Oops!<br>Something<br>went wrong.", true);
    auto invite = field(590, top + 60, 200, 50, fmt(Fonts::ARIAL, 14, 0xFFFFFF, false, TextAlign::Center),
                        "INVITE A FRIEND<br><font size='10'>and get \"friends\" bonus</font>", true);
    auto tournament = field(800, top + 60, 290, 60, fmt(Fonts::ARIAL, 12, 0xFFFFFF),
                            "Final results will be<br/>announced in <font color='#c40200'><b>2 hr.</b></font>", true);
    auto ranking = field(800, top + 130, 290, 60, fmt(Fonts::ARIAL, 12, 0xFFFFFF),
                         "<center>Your best ranking:\n<font size=\"16\"><b>#3</b></font></center>", true);
    // Only "Chat:" is real markup. The rest is escaped first, so its tags must appear as typed
    // characters and not as bold or italic text.
    auto name = field(10, top + 130, 300, 30, fmt(Fonts::ARIAL, 16, 0xFFFFFF),
                      "<b>Chat:</b> " + escapeHtml("<b>not bold</b> & <i>not italic</i>"), true);
    TextFormat link = fmt(Fonts::ARIAL, 19, 0xC7812C);
    link.underline = true;
    auto guest = field(10, top + 170, 300, 30, link, "Play as guest");
    auto wrapped = field(10, top + 220, 560, 80, fmt(Fonts::ARIAL, 15, 0xFFFFFF),
                         "Rules: <i>wrapped</i> at the box, <u>underlined</u>, <b>bold</b>, and a long line that "
                         "goes on past the right edge of the box so that it breaks.",
                         true);
    // Without wrapping, the long line would be cut off at the right edge of the box.
    wrapped->wordWrap(true);
    TextFormat tight = fmt(Fonts::TITLE, 30, 0xF6C297, false, TextAlign::Center);
    tight.leading = -15;
    auto headline = field(590, top + 220, 400, 90, tight, "Round 3 starts\nin a moment");
    // A new sample has to be named in this list too, since creating it does not put it on the
    // sheet.
    for (auto& n : {gold, goldOff, purple, small, spin, glow, error, invite, tournament, ranking, name, guest, wrapped,
                    headline})
        sheet->addChild(n);
    y += 340;

    // Created only now because the height is the final y, which includes a 10 pixel margin under
    // the backdrop.
    BitmapData picture(int(W), int(y), false, 0xFFFFFF);
    picture.draw(*sheet);
    // Saved before the ink checks, so the picture is there to look at when one of them fails.
    if (const char* out = std::getenv("ZELVO_TEXT_SHEET")) {
        EXPECT_TRUE(picture.writePNG(out));
    }

    // Every style drew its sample: ink in both panels of its row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (int panel = 0; panel < 2; ++panel) {
            int x0 = 270 + panel * 415, bg = panel == 0 ? 0xF3E6D0 : 0x3A2A22;
            bool ink = false;
            // The scan stays one pixel inside the panel, because a fractional row edge blends with
            // the white sheet and would count as ink. The first row, top 54 and height 21, is
            // searched from 55 to 73. It stops at the first pixel that differs from the panel
            // colour, with alpha masked off.
            for (int yy = int(rows[i].first) + 1; yy < int(rows[i].first + rows[i].second) - 1 && !ink; ++yy)
                for (int xx = x0 + 1; xx < x0 + 409 && !ink; ++xx)
                    ink = (picture.getPixel32(xx, yy) & 0xFFFFFF) != std::uint32_t(bg);
            EXPECT_TRUE(ink) << kStyles[i].name << " panel " << panel;
        }
    }
}
