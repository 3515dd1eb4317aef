// The tournament buttons and leader rows over the generated art: the buttons' pictures, label
// formats and shadows, the upper-cased label, the two-line label, the rows' medals, numbers, cut
// names and highlight, and a sheet of all of them drawn headless. Set ZELVO_SCREEN_SHOTS to a
// folder to keep the sheet (tournament_sheet.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/core/assets/AssetsFixture.h"
#include "gameViews/tournament/leaderboard/LeaderBoardListItem.h"
#include "gameViews/tournament/ui/LeadersItem.h"
#include "gameViews/tournament/ui/buttons/GoldButton.h"
#include "gameViews/tournament/ui/buttons/RedButton.h"
#include "gameViews/tournament/ui/buttons/RedButton2Lines.h"
#include "platform/canvas/Filters.h"
#include "platform/canvas/Fonts.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"
#include "platform/render/DisplayRenderer.h"
#include "platform/render/Renderer.h"
#include "storage/player/PlayerVO.h"
#include "storage/tournament/PlayerTournamentVO.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"

namespace zelvo {
namespace {

using platform::canvas::DropShadowFilter;
using platform::canvas::TextAlign;
using platform::controls::ButtonState;
using E = MainTextureUI;

// The order is shared: Look::pictures and Look::shadows are indexed by the same 0 to 3, and the
// sheet uses the index as its column. Disabled has to stay last, since pictures[3] is read as the
// disabled picture.
constexpr ButtonState kStates[] = {ButtonState::Up, ButtonState::Hover, ButtonState::Down, ButtonState::Disabled};

// Two marker values stand for failure, so a mismatch shows its kind in the test output: 0x123456
// when there are no filters at all, 0x654321 when the first filter is not a drop shadow or has
// other settings. Neither equals the black or white that looks() expects. Only the first filter is
// examined.
std::uint32_t shadowColour(const std::optional<platform::canvas::DisplayNode::Filters>& filters) {
    if (!filters || filters->empty()) return 0x123456;
    const auto* s = dynamic_cast<const DropShadowFilter*>(filters->front().get());
    // The doubles are compared exactly, so the filter must hold the very same 0.7 and 0.5; a value
    // computed to nearly that would return the marker.
    if (!s || s->distance != 2 || s->angle != 0.7 || s->alpha != 0.5 || s->blurX != 0) return 0x654321;
    return s->color;
}

// Gives null for a null skin as well as for one that is not an Image, because dynamic_cast passes
// null through.
std::shared_ptr<platform::display::Texture> textureOf(const std::shared_ptr<platform::display::DisplayObject>& skin) {
    const auto* image = dynamic_cast<const platform::display::Image*>(skin.get());
    return image ? image->texture() : nullptr;
}

// A button whose look can be shown without a pointer.
template <class T>
class Shown : public T {
public:
    // `this->` is required: the base class depends on T, so a plain changeState would not be
    // looked up there.
    void show(ButtonState state) { this->changeState(state); }
};

// What one button class is expected to look like. Both arrays follow the order of kStates, and
// size, colour and align hold for all four states.
struct Look {
    const char* name;
    // Returns the base type, but the object is a Shown<...>, which the sheet test gets back by
    // dynamic_cast to reach show().
    std::function<std::shared_ptr<BaseButton>()> make;
    TextureEntry pictures[4];  // up, hover, down, disabled
    double size;
    std::uint32_t colour;
    // nullopt expects a format that sets no alignment, which differs from one that sets it to the
    // left.
    std::optional<TextAlign> align;
    std::uint32_t shadows[4];
};

// The order of the entries matters to the sheet test: its labels array and its fixed button
// indices count on red, two-line red, gold.
std::vector<Look> looks() {
    const std::uint32_t B = 0x000000, W = 0xFFFFFF;
    return {
        {"RedButton", [] { return std::make_shared<Shown<RedButton>>(); },
         {E::BUTTON_TOURNAMENT_RED_ON, E::BUTTON_TOURNAMENT_RED_HOVER, E::BUTTON_TOURNAMENT_RED_DOWN, E::BUTTON_TOURNAMENT_RED_DISABLE},
         22, W, std::nullopt, {B, B, B, B}},
        {"RedButton2Lines", [] { return std::make_shared<Shown<RedButton2Lines>>(); },
         {E::BUTTON_TOURNAMENT_RED_ON, E::BUTTON_TOURNAMENT_RED_HOVER, E::BUTTON_TOURNAMENT_RED_DOWN, E::BUTTON_TOURNAMENT_RED_DISABLE},
         21, W, TextAlign::Center, {B, B, B, B}},
        {"GoldButton", [] { return std::make_shared<Shown<GoldButton>>(); },
         {E::BUTTON_TOURNAMENT_YELLOW_ON, E::BUTTON_TOURNAMENT_YELLOW_HOVER, E::BUTTON_TOURNAMENT_YELLOW_DOWN,
          E::BUTTON_TOURNAMENT_YELLOW_ON},
         22, 0x33120B, TextAlign::Center, {W, W, W, B}},
    };
}

// A leader row record of a fresh player.
std::shared_ptr<PlayerTournamentVO> rowOf(int id, const std::string& name, int points, int place) {
    auto player = std::make_shared<PlayerVO>();
    player->id(id);
    player->name(name);
    auto row = std::make_shared<PlayerTournamentVO>();
    // The points shown by a row come from this field: 77 set here is read back as "77" from
    // pointsText().
    row->tournament_zelvo(points);
    row->best_position(place);
    row->player(player);
    return row;
}

class TournamentButtonsAndRows : public test::GeneratedArt {};

TEST_F(TournamentButtonsAndRows, TheThreeButtonsPicturesFormatsAndShadows) {
    for (const auto& look : looks()) {
        SCOPED_TRACE(look.name);
        auto b = look.make();
        // Validated before the skins, formats and size are read, and again after isEnabled(false)
        // below, so that currentSkin() is read once the change has been applied.
        b->validate();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(platform::controls::toString(kStates[i]));
            // The pointers are compared, not the pixels: the skin must hold the same texture
            // object that textureByName returns.
            EXPECT_EQ(textureOf(b->skin(kStates[i])), MainTextureUI::textureByName(look.pictures[i]));
            const auto& f = b->labelFormat(kStates[i]);
            // An ASSERT, because the optional is dereferenced right below; it ends the whole test,
            // not just this state.
            ASSERT_TRUE(f.has_value());
            EXPECT_EQ(f->font, platform::canvas::Fonts::TITLE);
            EXPECT_EQ(f->size, look.size);
            EXPECT_TRUE(f->bold);
            EXPECT_EQ(f->color, look.colour);
            EXPECT_EQ(f->align, look.align);
            EXPECT_EQ(shadowColour(b->labelShadows(kStates[i])), look.shadows[i]);
        }
        // A button is as large as its skin.
        const auto up = MainTextureUI::createImgByName(look.pictures[0]);
        EXPECT_EQ(b->width(), up->width());
        EXPECT_EQ(b->height(), up->height());
        b->isEnabled(false);
        b->validate();
        EXPECT_EQ(textureOf(b->currentSkin()), MainTextureUI::textureByName(look.pictures[3]));
        b->dispose();
    }
}

TEST_F(TournamentButtonsAndRows, OnlyTheRedButtonShowsItsLabelInCapitals) {
    RedButton red;
    red.label("Join Tournament");
    EXPECT_EQ(red.label(), "JOIN TOURNAMENT");
    // The setter is called through a base reference, so this passes only if the upper-casing is
    // reached by virtual dispatch.
    BaseButton& asBase = red;
    asBase.label("Share");
    EXPECT_EQ(red.label(), "SHARE") << "also through the base";
    RedButton2Lines twoLines;
    // The markup must come back untouched, tags and letter case included.
    twoLines.label("Play a <b>new</b> round");
    EXPECT_EQ(twoLines.label(), "Play a <b>new</b> round");
    GoldButton gold;
    gold.label("See Results");
    EXPECT_EQ(gold.label(), "See Results");
}

TEST_F(TournamentButtonsAndRows, ALongLabelWrapsOntoTwoCentredLines) {
    auto b = std::make_shared<RedButton2Lines>();
    // Given in capitals already, since this button leaves the case of its label alone.
    b->label("PLAY A NEW ROUND");
    b->validate();
    ASSERT_TRUE(b->labelRenderer());
    const auto& field = b->labelRenderer()->textField().nativeField();
    EXPECT_EQ(field.numLines(), 2) << "the skin is too narrow for one line";
    EXPECT_EQ(field.textFormat().align, TextAlign::Center);
    EXPECT_LE(b->labelRenderer()->width(), b->width());
}

TEST_F(TournamentButtonsAndRows, ALeaderRowCutsItsNameAfterTwelveAndShowsItsPlace) {
    struct Case {
        int place;
        std::string name, shown;
    };
    // The name's limit from both sides: 12 letters stay whole, 13 become the first 12 plus "...".
    // The places cover both branches below: 1 and 2 get a medal, 8 a number.
    const std::vector<Case> cases = {{1, "Abcdefghijkl", "Abcdefghijkl"}, {2, "Abcdefghijklm", "Abcdefghijkl..."}, {8, "Ann", "Ann"}};
    for (const auto& c : cases) {
        auto row = std::make_shared<LeadersItem>();
        row->init(c.place, rowOf(30, c.name, 77, c.place));
        EXPECT_EQ(row->nameText()->text(), c.shown);
        EXPECT_EQ(row->pointsText()->text(), "77");
        EXPECT_EQ(row->pointsText()->color(), LeadersItem::POINTS_ORANGE);
        EXPECT_TRUE(row->pointsText()->bold());
        if (c.place <= 3) {
            EXPECT_TRUE(row->medal());
            EXPECT_FALSE(row->placeText());
            EXPECT_EQ(row->topMargin(), 0);
            EXPECT_EQ(row->nameText()->color(), LeadersItem::NAME_WHITE);
        } else {
            EXPECT_FALSE(row->medal());
            ASSERT_TRUE(row->placeText());
            // The literal fits because 8 is the only place above 3 in the cases; another such case
            // needs its own expected text.
            EXPECT_EQ(row->placeText()->text(), "8");
            EXPECT_EQ(row->topMargin(), 10);
            EXPECT_EQ(row->dotRows(), 2);
            EXPECT_EQ(row->nameText()->color(), LeadersItem::GOLD);
        }
        row->isSelected(true);
        ASSERT_TRUE(row->highlight());
        EXPECT_EQ(row->getChildIndex(row->highlight()), 0) << "behind everything";
        // The highlight starts where the row's content does: at 0 for a medal row, at 10 for the
        // numbered one.
        EXPECT_EQ(row->highlight()->y(), row->topMargin());
        row->isSelected(false);
        EXPECT_FALSE(row->highlight());
        row->dispose();
    }
}

TEST_F(TournamentButtonsAndRows, SheetOfTheButtonsInTheirFourLooksAndTheLeaderRows) {
    // W is 4 * 230 + 20 = 940: four columns, one for each state, with 10 pixels of margin on
    // either side.
    constexpr int CELL_W = 230, ROW_H = 80, W = 4 * CELL_W + 20;
    constexpr std::uint32_t BACKGROUND = 0x10303f;
    // 240 for three button rows, 160 for the leader rows and 20 twice for margins: 440 in all.
    const int height = 3 * ROW_H + 20 + 2 * 80 + 20;
    platform::render::Renderer renderer(platform::render::RendererOptions{platform::render::TargetKind::Headless, W, height});
    platform::render::DisplayRenderer display(renderer);
    auto stage = std::make_shared<platform::display::Stage>(W, height, BACKGROUND);
    const auto table = looks();
    // Indexed like looks(), so the two must keep the same order and length.
    const char* labels[] = {"Join Tournament", "PLAY A NEW ROUND", "OK"};
    std::vector<std::shared_ptr<BaseButton>> buttons;
    for (std::size_t r = 0; r < table.size(); ++r)
        for (int c = 0; c < 4; ++c) {
            auto b = table[r].make();
            b->label(labels[r]);
            b->validate();
            // The disabled look is reached through isEnabled, the others through show(). The order
            // of the casts does not matter: each Shown<T> is a class of its own, so a button
            // matches just one of them.
            if (kStates[c] == ButtonState::Disabled) b->isEnabled(false);
            else if (auto* red = dynamic_cast<Shown<RedButton>*>(b.get())) red->show(kStates[c]);
            else if (auto* two = dynamic_cast<Shown<RedButton2Lines>*>(b.get())) two->show(kStates[c]);
            else if (auto* gold = dynamic_cast<Shown<GoldButton>*>(b.get())) gold->show(kStates[c]);
            // Applies the new state before the width and height are read for centring.
            b->validate();
            // Centres the button in its cell. Column 2 starts at 10 + 2 * 230 = 470, so a button
            // 200 wide would stand at 485.
            b->x(10 + c * CELL_W + (CELL_W - b->width()) / 2);
            b->y(10 + double(r) * ROW_H + (ROW_H - b->height()) / 2);
            stage->addChild(b);
            // Filled row by row, so a button's index is r * 4 + c: the gold button's up look is 8
            // and its disabled look 11, the two compared at the end.
            buttons.push_back(b);
        }

    // The leader rows: three medals, a numbered row with its dots, a selected row, the best label.
    const double rowsY = 3 * ROW_H + 30;
    struct RowLook {
        int place;
        const char* name;
        int points;
        bool selected, best;
    };
    const RowLook shownRows[] = {{1, "Ann Longname-Smith", 500, false, false},
                               {2, "Bob", 300, false, true},
                               {3, "Cid", 200, true, false},
                               {9, "Rob", 40, true, false}};
    std::vector<std::shared_ptr<LeaderBoardListItem>> items;
    for (std::size_t i = 0; i < std::size(shownRows); ++i) {
        const auto& s = shownRows[i];
        auto item = std::make_shared<LeaderBoardListItem>();
        // The ids run from 40 to 43, so each row has a player of its own.
        item->init(s.place, rowOf(int(40 + i), s.name, s.points, s.place));
        item->isSelected(s.selected);
        item->isBestPosition(s.best);
        item->x(10 + double(i) * CELL_W);
        // The numbered row, the last, is placed 10 lower than the medal rows: at 280 instead of
        // 270.
        item->y(rowsY + (i == 3 ? 10 : 0));
        stage->addChild(item);
        items.push_back(item);
    }
    const auto shot = display.captureStage(*stage);
    // The pixel counts below assume a picture of the stage's size, so a wrong width ends the test
    // here.
    ASSERT_EQ(shot.width, W);
    // getenv gives null when the variable is unset; then nothing is saved, and the checks below
    // run all the same.
    if (const char* dir = std::getenv("ZELVO_SCREEN_SHOTS"))
        platform::render::savePng(shot, std::string(dir) + "/tournament_sheet.png");

    // Every button and row is drawn.
    auto drawn = [&](double x0, double y0, double w, double h) {
        // Counts the pixels in the box that differ from the background. The mask drops the top
        // byte, so only the three colour bytes are compared. The box is clipped at the right and
        // bottom only, so x0 and y0 must not be negative.
        int n = 0;
        for (int y = int(y0); y < int(y0 + h) && y < shot.height; ++y)
            for (int x = int(x0); x < int(x0 + w) && x < shot.width; ++x) n += (shot.at(x, y) & 0xFFFFFF) != BACKGROUND;
        return n;
    };
    for (const auto& b : buttons) EXPECT_GT(drawn(b->x(), b->y(), b->width(), b->height()), 200);
    // More than 300 of the 200 * 57 = 11400 pixels must differ, a low bar that tells a drawn row
    // from a blank one without fixing its exact look.
    for (const auto& item : items) EXPECT_GT(drawn(item->x(), item->y(), 200, 57), 300);
    // The disabled gold button differs from its up look only by the label's shadow.
    EXPECT_EQ(textureOf(buttons[8]->currentSkin()), textureOf(buttons[11]->currentSkin()));
    for (const auto& b : buttons) b->dispose();
    for (const auto& item : items) item->dispose();
}

}  // namespace
}  // namespace zelvo
