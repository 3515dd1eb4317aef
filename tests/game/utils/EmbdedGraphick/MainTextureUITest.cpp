/*
 * Pins the registry of MainTextureUI from three sides: how a logical atlas id becomes a loaded
 * file name, which frame and atlas certain entries carry, and how many entries each atlas has. An
 * entry joins a frame name, an atlas id and an optional scale rectangle. An id that getAtlasName
 * cannot resolve must also stop the calls that build an image, a texture or a movie clip from such
 * an entry. The tests share no fixture and can run in any order.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "utils/EmbdedGraphick/MainTextureUI.h"

using namespace zelvo;

// Most ids differ from their file names, while four, such as "mobile", resolve to themselves.
// Those four still have to be known ids: a name that is not listed throws instead of being passed
// through.
TEST(MainTextureUI, LogicalAtlasIdsResolveExactlyToTheLoadedFileNames) {
    const std::vector<std::pair<std::string, std::string>> ids = {
        {"mAtlasSmall", "small_320"},
        {"mAtlasIcons", "icons_006"},
        {"mAtlasBacks", "atlasBacks_286"},
        {"mAtlasReel", "zelvoReel_301"},
        {"mAtlasBarrelIcon", "barrel_icons_295"},
        {"mPanelsBacks", "PanelsBacks_308"},
        {"mLabels", "labels_263"},
        {"mBurrelLines", "barrel_lines_1"},
        {"mAtlasButtons", "buttons_012"},
        {"mAtlasTutorial", "tutorial_001"},
        {"tournament_background_v001", "tournament_background_v001"},
        {"tournaments_small_v002", "tournaments_small_v002"},
        {"tournament_buttons_v003", "tournament_buttons_v003"},
        {"mobile", "mobile"},
    };
    for (const auto& [id, file] : ids) EXPECT_EQ(MainTextureUI::getAtlasName(id), file);
    // The lookup is case-sensitive and one-way: "mAtlasSMALL" and "Mobile" differ from real ids
    // only in case, and "small_320" is a file name, the result of a lookup and not an id.
    for (const std::string bad : {"mAtlasSMALL", "small_320", "Mobile", ""}) {
        try {
            MainTextureUI::getAtlasName(bad);
            // Reached only when the call returned without throwing. An exception of another type
            // is not caught here and fails the test by itself.
            ADD_FAILURE() << bad;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot find Atlas name: " + bad);
        }
        // The frame name is arbitrary, since the unknown atlas id alone must make the three calls
        // below throw.
        const TextureEntry stray{"a.png", bad, std::nullopt};
        EXPECT_THROW(MainTextureUI::createImgByName(stray), std::invalid_argument);
        EXPECT_THROW(MainTextureUI::textureByName(stray), std::invalid_argument);
        EXPECT_THROW(MainTextureUI().movieClip(stray), std::invalid_argument);
    }
}

// These pairs cannot be derived from the constant's name or from its neighbours, so they are
// listed one by one. For example, the press and over frames of sPopupBtnBiggoldSmall lie in
// mAtlasSmall but its disabled frame in mAtlasButtons, and BTN_UP_ARROW_DISABLED takes an "arrdn"
// frame. Renaming entries to look regular breaks this test.
TEST(MainTextureUI, EntriesWhoseFramesBreakTheirSetsRule) {
    struct Row {
        // A reference to the registry's own entry, so a row compares the live object and not a
        // copy.
        const TextureEntry& entry;
        const char* frame;
        const char* atlas;
    };
    // The indexed sets count from 0 while their frames count from 1: BARREL_LINES[16] is
    // game_winline_17.png and ZELVO_REEL_RUBY.at(7) is reelbonus_stone08.png.
    const std::vector<Row> rows = {
        {MainTextureUI::sPopupBtnPurpulMiddlePress, "middle_purple_btn_press.png", "mAtlasButtons"},
        {MainTextureUI::sPopupBtnPurpulMiddleOver, "middle_purple_btn_over.png", "mAtlasButtons"},
        {MainTextureUI::sPopupBtnPurpulMiddleDisabe, "middle_btn_dis.png", "mAtlasButtons"},
        {MainTextureUI::sPopupBtnBiggoldSmallPress, "popup_btn_smallgold_press.png", "mAtlasSmall"},
        {MainTextureUI::sPopupBtnBiggoldSmallOver, "popup_btn_smallgold_over.png", "mAtlasSmall"},
        {MainTextureUI::sPopupBtnBiggoldSmallDis, "popup_btn_smallgold_diss.png", "mAtlasButtons"},
        {MainTextureUI::sPopupBtnPurpulSmallPress, "popup_btn_smallpurple_press.png", "mAtlasSmall"},
        {MainTextureUI::sPopupBtnPurpulSmallOver, "popup_btn_smallpurple_over.png", "mAtlasSmall"},
        {MainTextureUI::BUTTON_TOURNAMENT_RED_DISABLE, "tour_btn_dis.png", "mAtlasButtons"},
        {MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON, "game_peop_arrup_on.png", "tournament_buttons_v003"},
        {MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_HOVER, "tour_game_peop_arrup_over.png",
         "tournament_buttons_v003"},
        {MainTextureUI::BTN_UP_ARROW_DISABLED, "game_peop_arrdn_dis.png", "mAtlasSmall"},
        {MainTextureUI::FACEBOOK_LOGIN_BUTTON_OFF, "mob_btn_big_over.png", "mobile"},
        {MainTextureUI::sSmallPopupBtnClosePress, "game_peop_x_pr.png", "mAtlasSmall"},
        {MainTextureUI::sCollapseBtnPress, "game_btn_collapse_pr.png", "mAtlasSmall"},
        {MainTextureUI::SCORE_SELF_BACK_IN, "darkRect0000", "mAtlasSmall"},
        {MainTextureUI::DARK_RECT2, "darkRect20000", "mAtlasSmall"},
        {MainTextureUI::TOURNAMENT_BG_MAIN, "tour_game_bg.jpg", "mAtlasBacks"},
        {MainTextureUI::BARREL_BELL, "bell", "mAtlasBarrelIcon"},
        {MainTextureUI::BARREL_Q, "game_icon_08_2_q.png", "mAtlasBarrelIcon"},
        {MainTextureUI::BARREL_LINES[0], "game_winline_01.png", "mBurrelLines"},
        {MainTextureUI::BARREL_LINES[16], "game_winline_17.png", "mBurrelLines"},
        {MainTextureUI::ZELVO_REEL_RUBY.at(0), "reelbonus_stone01.png", "mAtlasSmall"},
        {MainTextureUI::ZELVO_REEL_RUBY.at(7), "reelbonus_stone08.png", "mAtlasSmall"},
    };
    for (const auto& r : rows) {
        EXPECT_EQ(r.entry.name, r.frame);
        EXPECT_EQ(r.entry.atlas, r.atlas) << r.frame;
    }
    // Two entries may share one frame and differ only in the scale rectangle, so the frame name
    // does not identify an entry.
    EXPECT_EQ(MainTextureUI::POPUP_SUDOW_BG.name, MainTextureUI::GAME_CONT_BG.name);
    EXPECT_FALSE(MainTextureUI::POPUP_SUDOW_BG.scaleRect);
    EXPECT_EQ(MainTextureUI::GAME_CONT_BG.scaleRect, (platform::display::Rectangle{10, 10, 1, 1}));
    EXPECT_EQ(MainTextureUI::MIDDLE_BUTTON_DISABLE.scaleRect, (platform::display::Rectangle{10, 10, 35, 25}));
    EXPECT_EQ(MainTextureUI::PEOPLE_POPUP.scaleRect, (platform::display::Rectangle{30, 30, 10, 10}));
}

TEST(MainTextureUI, TheRegistryHoldsItsEntriesByAtlas) {
    std::map<std::string, int> perAtlas;
    int scaled = 0;
    for (const auto& [key, entry] : MainTextureUI::entries()) {
        // A first access through the index operator creates the count as 0, so new atlases need no
        // setup.
        ++perAtlas[entry->atlas];
        if (entry->scaleRect) ++scaled;
    }
    // Adding or removing an entry changes this total of 312, and possibly the scaled and per-atlas
    // counts below, which then have to be updated together.
    EXPECT_EQ(MainTextureUI::entries().size(), 305u + 7u);  // the screens' and seven unused
    EXPECT_EQ(scaled, 18);
    EXPECT_EQ(perAtlas["mAtlasButtons"], 47);
    EXPECT_EQ(perAtlas["mLabels"], 19);
    EXPECT_EQ(perAtlas["tournament_buttons_v003"], 12);
    // The atlas id itself resolves, as the first test shows, but no registry entry uses it. Asking
    // with count avoids inserting the key, which the index operator would do.
    EXPECT_EQ(perAtlas.count("tournament_background_v001"), 0u);
}
