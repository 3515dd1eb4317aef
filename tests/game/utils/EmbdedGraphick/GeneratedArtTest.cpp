// The stand-in art against the tables that name it: every registry entry, skin set, picture-name
// set, clip, win line, stone, built-in picture and sound resolves to a generated file.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/assets/enums/AssetTextureEnums.h"
#include "game/core/assets/AssetsFixture.h"
#include "platform/display/TextureAtlas.h"
#include "platform/media/Inflate.h"
#include "platform/media/LocalFiles.h"
#include "platform/media/RecordingAudio.h"
#include "utils/EmbdedGraphick/EmbedSounds.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/EmbdedGraphick/TextursForButtons.h"
#include "utils/globals/ShowLoadPath.h"
#include "utils/sound/EmbdedSounds.h"

using namespace zelvo;

namespace {

// Adds nothing to its base and gives these tests a suite name of their own.
class Art : public zelvo::test::GeneratedArt {};

// Registry keys whose entries are sequences of frames. The registry test builds these as movie
// clips and looks up the rest as single textures, so the key of a new clip has to be added here.
const std::set<std::string> CLIP_KEYS = {"BARREL_ZELVO_RED", "BARREL_ZELVO_BLUE", "BARREL_BUDDA",
                                         "BARREL_LOTOS",     "BARREL_REEL",       "BARREL_BELL"};

// Reads the application directory at each call, so it follows whatever directory is set at that
// moment.
std::string file(const std::string& relative) {
    return GameAssets::applicationDirectory() + "/" + relative;
}

// Milliseconds of a 16-bit mono PCM WAV file as assetgen writes it.
std::int64_t wavLengthMs(const std::string& path) {
    auto bytes = platform::media::readFile(path);
    // The header takes 44 bytes and the last field read ends at byte 43, so this keeps the reads
    // below inside the buffer. The -1 fails the callers' minimum lengths, so an unreadable file
    // needs no check of its own there.
    if (!bytes || bytes.value().size() < 44) return -1;
    const auto& b = bytes.value();
    // WAV fields are little-endian: the lowest byte comes first.
    auto u32 = [&](std::size_t at) {
        return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
               std::uint32_t(b[at + 3]) << 24;
    };
    // These offsets hold for the plain layout, where the data chunk directly follows a 16-byte
    // format chunk. A file with another chunk in between would give a wrong length.
    const std::uint32_t byteRate = u32(28), dataBytes = u32(40);
    // With 88200 bytes per second, 44100 bytes of samples give 500 ms. The product is taken in 64
    // bits because in 32 it would overflow from about 4.3 million bytes on. A byte rate of 0 gives
    // -1 instead of a division by zero.
    return byteRate ? std::int64_t(dataBytes) * 1000 / byteRate : -1;
}

}  // namespace

TEST_F(Art, EveryRegistryEntryResolvesToAGeneratedFrame) {
    // Guards the loop below, which would pass without checking a thing if the registry were empty.
    ASSERT_GT(MainTextureUI::entries().size(), 300u);
    for (const auto& [key, entry] : MainTextureUI::entries()) {
        if (CLIP_KEYS.count(key)) {
            auto clip = MainTextureUI().movieClip(*entry);
            // A clip of a single frame would mean that the sequence behind the name was not found
            // in full.
            EXPECT_GT(clip->numFrames(), 1) << key;
            continue;
        }
        EXPECT_NE(MainTextureUI::textureByName(*entry), nullptr) << key << " " << entry->name;
        // Entries with a centre rectangle are drawn as nine slices as well, so that way of
        // building them must work too.
        if (entry->scaleRect) {
            EXPECT_NE(MainTextureUI::Scale9ImageByName(*entry), nullptr) << key;
        }
    }
    // A set drops duplicates, so a key written twice in the list would lower this count.
    EXPECT_EQ(CLIP_KEYS.size(), 6u);
    // The sizes of both tables are pinned because the loops over them would accept a shortened
    // table without a word.
    ASSERT_EQ(MainTextureUI::BARREL_LINES.size(), 17u);
    for (const auto& line : MainTextureUI::BARREL_LINES)
        EXPECT_NE(MainTextureUI::createImgByName(line), nullptr) << line.name;
    ASSERT_EQ(MainTextureUI::ZELVO_REEL_RUBY.size(), 8u);
    for (const auto& [k, stone] : MainTextureUI::ZELVO_REEL_RUBY)
        EXPECT_NE(MainTextureUI::createImgByName(stone), nullptr) << k;
    // The lookups above must also have been silent: a picture that was found but left a line in
    // the log fails here.
    EXPECT_TRUE(logs->take().empty());
}

TEST_F(Art, NineSliceFramesHoldTheirCentreRectangles) {
    // Counted because the loop skips entries without a rectangle and could otherwise pass with
    // nothing checked.
    int scaled = 0;
    for (const auto& [key, entry] : MainTextureUI::entries()) {
        if (!entry->scaleRect) continue;
        ++scaled;
        const auto& r = *entry->scaleRect;
        auto image = MainTextureUI::Scale9ImageByName(*entry);
        ASSERT_NE(image, nullptr) << key;
        EXPECT_EQ(image->scale9Grid(), r) << key;
        // Corners on both sides of the centre, so that the slices stretch.
        EXPECT_GT(image->texture()->width(), r.right()) << key;
        // Strictly greater: a texture that ended exactly at the rectangle's edge would leave no
        // room for the corners beyond it.
        EXPECT_GT(image->texture()->height(), r.bottom()) << key;
        // Stretches the image to three times the far edge of its centre: with right() at 40 the
        // width is set to 120 and has to read back as 120.
        image->width(r.right() * 3);
        image->height(r.bottom() * 3);
        EXPECT_DOUBLE_EQ(image->width(), r.right() * 3) << key;
    }
    // Changes with the registry: adding or removing an entry with a centre rectangle means
    // adjusting this number.
    EXPECT_EQ(scaled, 18);
}

TEST_F(Art, EverySkinFillsItsFiveStates) {
    using Skin = TextureStatesForButton (*)();
    // Plain function pointers, so the skins are built only when the loop calls them, after the
    // fixture has done its set-up.
    const std::vector<std::pair<const char*, Skin>> skins = {
        {"scoresTabs", TextursForButtons::scoresTabs},
        {"PopupsOkButton", TextursForButtons::PopupsOkButton},
        {"BigGoldButton", TextursForButtons::BigGoldButton},
        {"MiddleButton", TextursForButtons::MiddleButton},
        {"GoldButtonSmall", TextursForButtons::GoldButtonSmall},
        {"PopupsPurpulButton", TextursForButtons::PopupsPurpulButton},
        {"PopupsPurpulButtonSmall", TextursForButtons::PopupsPurpulButtonSmall},
        {"PopupsPurpulButtonMiddle", TextursForButtons::PopupsPurpulButtonMiddle},
        {"gameButtonCollapse", TextursForButtons::gameButtonCollapse},
        {"gameButtonExpand", TextursForButtons::gameButtonExpand},
        {"soundOff", TextursForButtons::soundOff},
        {"soundOn", TextursForButtons::soundOn},
        {"musicOff", TextursForButtons::musicOff},
        {"musicOn", TextursForButtons::musicOn},
        {"popupBtnClose", TextursForButtons::popupBtnClose},
        {"smallPopupButtonClose", TextursForButtons::smallPopupButtonClose},
        {"amuletBtnLeft", TextursForButtons::amuletBtnLeft},
        {"amuletBtnRight", TextursForButtons::amuletBtnRight},
        {"amuletBtnCheckOff", TextursForButtons::amuletBtnCheckOff},
        {"amuletBtnCheckOn", TextursForButtons::amuletBtnCheckOn},
        {"silverBtnCheckOff", TextursForButtons::silverBtnCheckOff},
        {"silverBtnCheckOn", TextursForButtons::silverBtnCheckOn},
        {"gameTopmenuTournament", TextursForButtons::gameTopmenuTournament},
        {"topMenuHideButtons", TextursForButtons::topMenuHideButtons},
        {"topMenuShowButtons", TextursForButtons::topMenuShowButtons},
        {"gameTopmenuScore", TextursForButtons::gameTopmenuScore},
        {"gameTopmenuStore", TextursForButtons::gameTopmenuStore},
        {"spinButtonBlue", TextursForButtons::spinButtonBlue},
        {"ScrollDownButton", TextursForButtons::ScrollDownButton},
        {"ScrollDownTournamentButton", TextursForButtons::ScrollDownTournamentButton},
        {"ScrollUpButton", TextursForButtons::ScrollUpButton},
        {"ScrollUpTournamentButton", TextursForButtons::ScrollUpTournamentButton},
        {"freandsOnStageBtn", TextursForButtons::freandsOnStageBtn},
        {"strangersOnStageBtn", TextursForButtons::strangersOnStageBtn},
    };
    // The next test keeps a table with the same 34 skins, so a new skin belongs in both.
    ASSERT_EQ(skins.size(), 34u);
    for (const auto& [name, skin] : skins) {
        const auto set = skin();
        // A state left unset in a skin shows up as a null texture. This test asks only that there
        // is some picture; the next one checks which.
        for (const auto& state : {set.up, set.over, set.down, set.disabled, set.choosen})
            EXPECT_NE(state, nullptr) << name;
        // Built a second time to show that a skin looks its textures up and does not make new
        // ones.
        const auto again = skin();
        EXPECT_EQ(again.up, set.up) << name;  // the same shared textures in a new set
    }
}

// Which picture each skin shows in each state (up, over, down, disabled, chosen): a swapped
// state shows another frame's texture than its registry entry's.
TEST_F(Art, EverySkinShowsItsStatesPictures) {
    using Skin = TextureStatesForButton (*)();
    // The entries in states stand in the order up, over, down, disabled, chosen, which is also the
    // order of stateNames and shown below. Changing one of the three means changing the others.
    struct Row {
        const char* name;
        Skin skin;
        std::array<const TextureEntry*, 5> states;
    };
    // Many skins have fewer than five pictures and repeat one. PopupsPurpulButton borrows the big
    // gold button's disabled picture for disabled and chosen, MiddleButton shows its normal
    // picture when chosen, and ScrollDownButton shows its pressed picture when disabled, while
    // ScrollUpButton has an entry for that. Only spinButtonBlue names five different entries.
    // PopupsOkButton and BigGoldButton expect the same five.
    const std::vector<Row> rows = {
        {"scoresTabs", TextursForButtons::scoresTabs, {&MainTextureUI::sScoreTabOn, &MainTextureUI::sScoreTabOver, &MainTextureUI::sScoreTabPress, &MainTextureUI::sScoreTabActive, &MainTextureUI::sScoreTabActive}},
        {"PopupsOkButton", TextursForButtons::PopupsOkButton, {&MainTextureUI::sPopupBtnBiggoldOn, &MainTextureUI::sPopupBtnBiggoldOver, &MainTextureUI::sPopupBtnBiggoldPress, &MainTextureUI::sPopupBtnBiggoldDis, &MainTextureUI::sPopupBtnBiggoldDis}},
        {"BigGoldButton", TextursForButtons::BigGoldButton, {&MainTextureUI::sPopupBtnBiggoldOn, &MainTextureUI::sPopupBtnBiggoldOver, &MainTextureUI::sPopupBtnBiggoldPress, &MainTextureUI::sPopupBtnBiggoldDis, &MainTextureUI::sPopupBtnBiggoldDis}},
        {"MiddleButton", TextursForButtons::MiddleButton, {&MainTextureUI::MIDDLE_BUTTON_ON, &MainTextureUI::MIDDLE_BUTTON_OVER, &MainTextureUI::MIDDLE_BUTTON_PRESS, &MainTextureUI::MIDDLE_BUTTON_DISABLE, &MainTextureUI::MIDDLE_BUTTON_ON}},
        {"GoldButtonSmall", TextursForButtons::GoldButtonSmall, {&MainTextureUI::sPopupBtnBiggoldSmallOn, &MainTextureUI::sPopupBtnBiggoldSmallOver, &MainTextureUI::sPopupBtnBiggoldSmallPress, &MainTextureUI::sPopupBtnBiggoldSmallDis, &MainTextureUI::sPopupBtnBiggoldSmallDis}},
        {"PopupsPurpulButton", TextursForButtons::PopupsPurpulButton, {&MainTextureUI::sPopupBtnBigPurpulOn, &MainTextureUI::sPopupBtnBigPurpulOver, &MainTextureUI::sPopupBtnBigPurpulPress, &MainTextureUI::sPopupBtnBiggoldDis, &MainTextureUI::sPopupBtnBiggoldDis}},
        {"PopupsPurpulButtonSmall", TextursForButtons::PopupsPurpulButtonSmall, {&MainTextureUI::sPopupBtnPurpulSmallOn, &MainTextureUI::sPopupBtnPurpulSmallOver, &MainTextureUI::sPopupBtnPurpulSmallPress, &MainTextureUI::sPopupBtnPurpulSmallOver, &MainTextureUI::sPopupBtnPurpulSmallOver}},
        {"PopupsPurpulButtonMiddle", TextursForButtons::PopupsPurpulButtonMiddle, {&MainTextureUI::sPopupBtnPurpulMiddleOn, &MainTextureUI::sPopupBtnPurpulMiddleOver, &MainTextureUI::sPopupBtnPurpulMiddlePress, &MainTextureUI::sPopupBtnPurpulMiddleDisabe, &MainTextureUI::sPopupBtnPurpulMiddleOver}},
        {"gameButtonCollapse", TextursForButtons::gameButtonCollapse, {&MainTextureUI::sCollapseBtnOn, &MainTextureUI::sCollapseBtnOver, &MainTextureUI::sCollapseBtnPress, &MainTextureUI::sCollapseBtnOver, &MainTextureUI::sCollapseBtnOver}},
        {"gameButtonExpand", TextursForButtons::gameButtonExpand, {&MainTextureUI::sExpandBtnOn, &MainTextureUI::sExpandBtnOver, &MainTextureUI::sExpandBtnPress, &MainTextureUI::sExpandBtnOver, &MainTextureUI::sExpandBtnOver}},
        {"soundOff", TextursForButtons::soundOff, {&MainTextureUI::sSoundOffBtnOn, &MainTextureUI::sSoundOffBtnOver, &MainTextureUI::sSoundOffBtnPress, &MainTextureUI::sSoundOffBtnOver, &MainTextureUI::sSoundOffBtnOver}},
        {"soundOn", TextursForButtons::soundOn, {&MainTextureUI::sSoundOnBtnOn, &MainTextureUI::sSoundOnBtnOver, &MainTextureUI::sSoundOnBtnPress, &MainTextureUI::sSoundOnBtnOver, &MainTextureUI::sSoundOnBtnOver}},
        {"musicOff", TextursForButtons::musicOff, {&MainTextureUI::sMusicOffBtnOn, &MainTextureUI::sMusicOffBtnOver, &MainTextureUI::sMusicOffBtnPress, &MainTextureUI::sMusicOffBtnOver, &MainTextureUI::sMusicOffBtnOver}},
        {"musicOn", TextursForButtons::musicOn, {&MainTextureUI::sMusicOnBtnOn, &MainTextureUI::sMusicOnBtnOver, &MainTextureUI::sMusicOnBtnPress, &MainTextureUI::sMusicOnBtnOver, &MainTextureUI::sMusicOnBtnOver}},
        {"popupBtnClose", TextursForButtons::popupBtnClose, {&MainTextureUI::sPopupBtnCloseOn, &MainTextureUI::sPopupBtnCloseOver, &MainTextureUI::sPopupBtnClosePress, &MainTextureUI::sPopupBtnCloseOver, &MainTextureUI::sPopupBtnCloseOver}},
        {"smallPopupButtonClose", TextursForButtons::smallPopupButtonClose, {&MainTextureUI::sSmallPopupBtnCloseOn, &MainTextureUI::sSmallPopupBtnCloseOver, &MainTextureUI::sSmallPopupBtnClosePress, &MainTextureUI::sSmallPopupBtnCloseOver, &MainTextureUI::sSmallPopupBtnCloseOver}},
        {"amuletBtnLeft", TextursForButtons::amuletBtnLeft, {&MainTextureUI::sAmuletBtnLeftOn, &MainTextureUI::sAmuletBtnLeftOver, &MainTextureUI::sAmuletBtnLeftPress, &MainTextureUI::sAmuletBtnLeftDisabled, &MainTextureUI::sAmuletBtnLeftDisabled}},
        {"amuletBtnRight", TextursForButtons::amuletBtnRight, {&MainTextureUI::sAmuletBtnRightOn, &MainTextureUI::sAmuletBtnRightOver, &MainTextureUI::sAmuletBtnRightPress, &MainTextureUI::sAmuletBtnRightDisabled, &MainTextureUI::sAmuletBtnRightDisabled}},
        {"amuletBtnCheckOff", TextursForButtons::amuletBtnCheckOff, {&MainTextureUI::sAmuletBtnCheckOff, &MainTextureUI::sAmuletBtnCheckOff, &MainTextureUI::sAmuletBtnCheckOffPress, &MainTextureUI::sAmuletBtnCheckOff, &MainTextureUI::sAmuletBtnCheckOff}},
        {"amuletBtnCheckOn", TextursForButtons::amuletBtnCheckOn, {&MainTextureUI::sAmuletBtnCheckOn, &MainTextureUI::sAmuletBtnCheckOn, &MainTextureUI::sAmuletBtnCheckOnPress, &MainTextureUI::sAmuletBtnCheckOn, &MainTextureUI::sAmuletBtnCheckOn}},
        {"silverBtnCheckOff", TextursForButtons::silverBtnCheckOff, {&MainTextureUI::sSilverBtnCheckOff, &MainTextureUI::sSilverBtnCheckOff, &MainTextureUI::sSilverBtnCheckOffPress, &MainTextureUI::sSilverBtnCheckOff, &MainTextureUI::sSilverBtnCheckOff}},
        {"silverBtnCheckOn", TextursForButtons::silverBtnCheckOn, {&MainTextureUI::sSilverBtnCheckOn, &MainTextureUI::sSilverBtnCheckOn, &MainTextureUI::sSilverBtnCheckOnPress, &MainTextureUI::sSilverBtnCheckOn, &MainTextureUI::sSilverBtnCheckOn}},
        {"gameTopmenuTournament", TextursForButtons::gameTopmenuTournament, {&MainTextureUI::BUTTON_TOURNAMENT_ON, &MainTextureUI::BUTTON_TOURNAMENT_HOVER, &MainTextureUI::BUTTON_TOURNAMENT_DOWN, &MainTextureUI::BUTTON_TOURNAMENT_ON, &MainTextureUI::BUTTON_TOURNAMENT_ON}},
        {"topMenuHideButtons", TextursForButtons::topMenuHideButtons, {&MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP, &MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_HOVER, &MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_DOWN, &MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP, &MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP}},
        {"topMenuShowButtons", TextursForButtons::topMenuShowButtons, {&MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP, &MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_HOVER, &MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_DOWN, &MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP, &MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP}},
        {"gameTopmenuScore", TextursForButtons::gameTopmenuScore, {&MainTextureUI::sGameTopmenuScoreOn, &MainTextureUI::sGameTopmenuScoreOver, &MainTextureUI::sGameTopmenuScorePr, &MainTextureUI::sGameTopmenuScoreOn, &MainTextureUI::sGameTopmenuScoreOn}},
        {"gameTopmenuStore", TextursForButtons::gameTopmenuStore, {&MainTextureUI::sGameTopmenuStoreOn, &MainTextureUI::sGameTopmenuStoreOver, &MainTextureUI::sGameTopmenuStorePr, &MainTextureUI::sGameTopmenuStoreOn, &MainTextureUI::sGameTopmenuStoreOn}},
        {"spinButtonBlue", TextursForButtons::spinButtonBlue, {&MainTextureUI::BTN_BLUE_ON, &MainTextureUI::BTN_BLUE_OVER, &MainTextureUI::BTN_BLUE_PRESS, &MainTextureUI::BTN_BLUE_DISABLED, &MainTextureUI::BTN_BLUE_CHOOSEN}},
        {"ScrollDownButton", TextursForButtons::ScrollDownButton, {&MainTextureUI::BTN_DOWN_ARROW_ON, &MainTextureUI::BTN_DOWN_ARROW_OVER, &MainTextureUI::BTN_DOWN_ARROW_DOWN, &MainTextureUI::BTN_DOWN_ARROW_DOWN, &MainTextureUI::BTN_DOWN_ARROW_DOWN}},
        {"ScrollDownTournamentButton", TextursForButtons::ScrollDownTournamentButton, {&MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_HOVER, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_DOWN, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON}},
        {"ScrollUpButton", TextursForButtons::ScrollUpButton, {&MainTextureUI::BTN_UP_ARROW_ON, &MainTextureUI::BTN_UP_ARROW_OVER, &MainTextureUI::BTN_UP_ARROW_DOWN, &MainTextureUI::BTN_UP_ARROW_DISABLED, &MainTextureUI::BTN_UP_ARROW_DISABLED}},
        {"ScrollUpTournamentButton", TextursForButtons::ScrollUpTournamentButton, {&MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_HOVER, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_DOWN, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON, &MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON}},
        {"freandsOnStageBtn", TextursForButtons::freandsOnStageBtn, {&MainTextureUI::BTN_TAB_FRIENDS_OFF, &MainTextureUI::BTN_TAB_FRIENDS_OFF, &MainTextureUI::BTN_TAB_FRIENDS_OFF, &MainTextureUI::BTN_TAB_FRIENDS_ON, &MainTextureUI::BTN_TAB_FRIENDS_ON}},
        {"strangersOnStageBtn", TextursForButtons::strangersOnStageBtn, {&MainTextureUI::BTN_TAB_STRANGERS_ON, &MainTextureUI::BTN_TAB_STRANGERS_ON, &MainTextureUI::BTN_TAB_STRANGERS_ON, &MainTextureUI::BTN_TAB_STRANGERS_OFF, &MainTextureUI::BTN_TAB_STRANGERS_OFF}},
    };
    ASSERT_EQ(rows.size(), 34u);
    // Used only in the failure messages, to turn the index of a state into a word.
    const char* stateNames[] = {"up", "over", "down", "disabled", "choosen"};
    for (const auto& row : rows) {
        const auto set = row.skin();
        // Copies the named members into an array, so that one index reaches both the shown and the
        // expected picture.
        const std::shared_ptr<platform::display::Texture> shown[] = {set.up, set.over, set.down, set.disabled, set.choosen};
        for (std::size_t i = 0; i < 5; ++i) {
            // The comparison is between pointers, so it relies on a lookup of the same entry
            // giving the same shared texture each time.
            const auto expected = MainTextureUI::textureByName(*row.states[i]);
            // Without this a missing picture on both sides would compare equal, null with null,
            // and pass.
            ASSERT_NE(expected, nullptr) << row.name << " " << stateNames[i];
            EXPECT_EQ(shown[i], expected) << row.name << " " << stateNames[i] << " shows another picture than "
                                          << row.states[i]->name;
        }
    }
}

TEST_F(Art, EveryPictureNameSetNamesFramesOfTheAtlasItsButtonsName) {
    using Names = TextStatesForButton (*)();
    // The third field is the atlas in which the frames of that button are looked up. The two
    // tournament sets and the two buttons from buttons_012 differ from the rest, which use
    // small_320.
    const std::vector<std::tuple<const char*, Names, const char*>> sets = {
        {"ChatBtn", ShowLoadPath::ChatBtn, "small_320"},
        {"spinButtonBlue", ShowLoadPath::spinButtonBlue, "small_320"},
        {"spinButtonRed", ShowLoadPath::spinButtonRed, "small_320"},
        {"freandsOnStageBtn", ShowLoadPath::freandsOnStageBtn, "small_320"},
        {"freandsOnStageTournamentBtn", ShowLoadPath::freandsOnStageTournamentBtn, "tournament_buttons_v003"},
        {"strangersOnStageBtn", ShowLoadPath::strangersOnStageBtn, "small_320"},
        {"strangersOnStageTournamentBtn", ShowLoadPath::strangersOnStageTournamentBtn,
         "tournament_buttons_v003"},
        {"SmallPopupButtonClose", ShowLoadPath::SmallPopupButtonClose, "small_320"},
        {"scaledButton", ShowLoadPath::scaledButton, "small_320"},
        {"middlePurpleButton", ShowLoadPath::middlePurpleButton, "buttons_012"},
        {"MiddleButton", ShowLoadPath::MiddleButton, "buttons_012"},
        {"popPin", ShowLoadPath::popPin, "small_320"},
        {"popPinned", ShowLoadPath::popPinned, "small_320"},
    };
    auto& assets = GameAssets::getInstance();
    for (const auto& [name, set, atlas] : sets) {
        const auto s = set();
        // Here a state is a frame name and not a texture, so a misspelt name shows itself only in
        // the lookup.
        for (const auto& frame : {s.up, s.over, s.down, s.disabled, s.choosen})
            EXPECT_NE(assets.getTextureFromAtlas(atlas, frame), nullptr) << name << " " << frame;
    }
    // A single icon name that belongs to none of the sets above.
    EXPECT_NE(assets.getTextureFromAtlas("small_320", ShowLoadPath::CHAIN_ICON_SMALL), nullptr);
}

TEST_F(Art, FramesThatScreensNameDirectlyAreThereAtTheirSizes) {
    auto& assets = GameAssets::getInstance();
    // Asked for by atlas and frame name, without a registry entry, so the walk over the registry
    // does not cover it.
    auto tile = assets.getTextureFromAtlas("atlasBacks_286", "game_all_bg_pattern.png");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->width(), 149);
    EXPECT_EQ(tile->height(), 149);
    EXPECT_NE(assets.getImageSmall("game_topmenu_logo.png"), nullptr);
    EXPECT_NE(assets.getImageSmall("score_loading.png"), nullptr);
    // The sizes from here on are those of the picture that the registry entry resolves to. Art
    // generated at another size would still load and would be noticed only here.
    EXPECT_EQ(MainTextureUI::textureByName(MainTextureUI::BARREL_A)->width(), 120);  // a drum face head-on
    EXPECT_EQ(MainTextureUI::textureByName(MainTextureUI::POPUP_BIG_BG)->width(), 894);
    EXPECT_EQ(MainTextureUI::textureByName(MainTextureUI::POPUP_BIG_BG)->height(), 715);
    EXPECT_EQ(MainTextureUI::textureByName(MainTextureUI::FACEBOOK_LOGIN_BUTTON_ON)->width(), 440);
    EXPECT_EQ(MainTextureUI::textureByName(MainTextureUI::FACEBOOK_LOGIN_BUTTON_ON)->height(), 126);
    // Here just the presence of the atlas is checked, not a frame in it.
    EXPECT_NE(assets.getAtlas("tournament_background_v001"), nullptr);
}

TEST_F(Art, TheBuiltInPicturesAndSpriteSheetsAreGenerated) {
    // Read straight from disk and decoded here, so a failure points to the generated file and not
    // to the classes that wrap it.
    auto background = platform::media::readFile(file("embedded/game_main_bg.png"));
    ASSERT_TRUE(background);
    auto picture = platform::media::decodeImage(background.value());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture.value().width, 1100);
    EXPECT_EQ(picture.value().height, 724);
    // Pairs the base name of a sheet's files with the prefix of its frames. For the reel the
    // prefix is longer than the file name, as it includes the f01 part.
    for (const auto& [sheet, prefix] : std::vector<std::pair<std::string, std::string>>{
             {"people_sandwatch", "people_sandwatch_"},
             {"silver_coins", "silver_coins_"},
             {"zelvo_reel_icon_small", "zelvo_reel_icon_small_f01_"}}) {
        auto xml = platform::media::readFile(file("embedded/" + sheet + ".xml"));
        ASSERT_TRUE(xml) << sheet;
        const std::string text(xml.value().begin(), xml.value().end());
        // The XML names its own picture. If that name differed from the sheet's, the atlas would
        // point to a file other than the one checked on the next line.
        EXPECT_EQ(platform::display::TextureAtlas::imagePathOf(text), sheet + ".png");
        EXPECT_TRUE(std::filesystem::exists(file("embedded/" + sheet + ".png"))) << sheet;
        // A texture of one pixel is enough, because only the frame names parsed from the XML are
        // read from this atlas.
        platform::display::TextureAtlas atlas(platform::display::Texture::fromColor(1, 1, 0), text);
        EXPECT_GT(atlas.getNames(prefix).size(), 1u) << sheet;
        // Equal counts mean that the sheet holds no frame outside the prefix, so taking the frames
        // by prefix loses none.
        EXPECT_EQ(atlas.getNames(prefix).size(), atlas.getNames().size()) << sheet;
    }
}

TEST_F(Art, EverySoundNameResolvesToAGeneratedFile) {
    // Created before the sounds are loaded, so that it is there to record the loads counted at the
    // end.
    platform::media::RecordingAudio audio(*rt);
    EmbdedSounds service;
    service.loadSounds();
    ASSERT_EQ(service.sounds().size(), 37u);
    // A set, so that names sharing one file count once.
    std::set<std::string> files;
    for (const auto& [name, element] : service.sounds()) {
        // The asset table is keyed by the sound's name with this prefix in front.
        const std::string asset = EmbedSounds::asset("Sound_" + name);
        // An ASSERT, because a name without an asset has no file whose length could be measured
        // below.
        ASSERT_FALSE(asset.empty()) << name;
        EXPECT_NE(element->sound(), nullptr) << name;
        // Also catches a file that is missing or too short for a header, since its length comes
        // back as -1.
        EXPECT_GT(wavLengthMs(EmbedSounds::pathOf(asset)), 50) << name;
        files.insert(asset);
    }
    // Two fewer than the 37 names, because some names share a file.
    EXPECT_EQ(files.size(), 35u);
    // Counts one load for each name, even where two names lead to the same file.
    EXPECT_EQ(audio.loaded().size(), 37u);
    // A loop shorter than a pass of its element would stop early.
    for (const char* loop : {EmbdedSounds::ZELVO_CUE, EmbdedSounds::REGULAR_SPIN,
                             EmbdedSounds::ZELVO_STORM_SPIN, EmbdedSounds::ZELVO_REEL_WOOD_SPIN})
        EXPECT_GE(wavLengthMs(EmbedSounds::pathOf(EmbedSounds::asset(std::string("Sound_") + loop))), 2000)
            << loop;
}

TEST_F(Art, SngAnimationsAreRawDeflateWithAVersion2HeaderAndTheirFrames) {
    for (const char* name : {"sng/amulet_wheel_big.amb", "sng/amulet_wheel_middle.amb", "sng/amulet_wheel_small.amb"}) {
        auto bytes = platform::media::readFile(file(name));
        ASSERT_TRUE(bytes) << name;
        // The second argument caps the inflated size at 16 MiB (16 << 20 = 16777216 bytes), so a
        // damaged stream cannot grow without bound.
        auto inflated = platform::media::inflateRaw(bytes.value(), 16 << 20);
        ASSERT_TRUE(inflated) << name;
        const auto& d = inflated.value();
        // The read position, shared by the reader below and the code that steps over the pictures.
        std::size_t at = 0;
        // Reads the next number and moves on by four bytes. The numbers are big-endian, unlike
        // those of the WAV header above: the bytes 00 00 04 4C give 1100.
        auto u32 = [&] {
            // The EXPECT reports a read past the end, and the line after it prevents that read.
            // Both are needed because an EXPECT does not stop the function; the result is then 0
            // and the position stays where it was.
            EXPECT_LE(at + 4, d.size());
            if (at + 4 > d.size()) return std::uint32_t(0);
            std::uint32_t v = std::uint32_t(d[at]) << 24 | std::uint32_t(d[at + 1]) << 16 |
                              std::uint32_t(d[at + 2]) << 8 | d[at + 3];
            at += 4;
            return v;
        };
        EXPECT_EQ(u32(), 2u) << name;
        // The variables are initialised from left to right, so their order here is the order of
        // the fields in the file. Reordering the names would silently swap their values.
        const auto frames = u32(), fps = u32(), width = u32(), height = u32();
        EXPECT_GT(fps, 0u);
        // The base picture is stored as its length in bytes followed by that many bytes of an
        // encoded image.
        const auto baseLength = u32();
        auto base = platform::media::decodeImage(std::span(d).subspan(at, baseLength));
        // Must come before the offsets are read, because they follow the base picture in the file.
        at += baseLength;
        const auto xOffset = u32(), yOffset = u32();
        ASSERT_TRUE(base) << name;
        // The animated region starts at the offset and reaches exactly to the far edge of the base
        // picture: a region 60 wide at offset 10 needs a base 70 wide. The next line asks the same
        // of the height.
        EXPECT_EQ(std::uint32_t(base.value().width), width + xOffset);
        EXPECT_EQ(std::uint32_t(base.value().height), height + yOffset);
        // smaller counts the frames that are below the region's size in both directions.
        std::uint32_t records = 0, smaller = 0;
        // The rest of the file is a run of records, each a length and a picture. The loop goes by
        // the bytes that are left and not by the header's count, so that the two can be compared
        // afterwards.
        while (at < d.size()) {
            const auto length = u32();
            auto frame = platform::media::decodeImage(std::span(d).subspan(at, length));
            // Ends the test at the first broken picture, since the lines below read its size.
            ASSERT_TRUE(frame) << name << " frame " << records;
            EXPECT_LE(std::uint32_t(frame.value().width), width);
            // Adds 1 only if both the width and the height are smaller; a frame that is narrower
            // but of full height does not count.
            smaller += std::uint32_t(frame.value().width) < width && std::uint32_t(frame.value().height) < height;
            at += length;
            ++records;
        }
        // Fails if the header promises more or fewer frames than the file holds.
        EXPECT_EQ(records, frames) << name;
        EXPECT_EQ(smaller, 1u) << name << ": one record smaller than the region";
    }
}

TEST_F(Art, AmuletPicturesAreDrawnAtTheBoxesOfTheirSizes) {
    // The badge and the award window place an amulet picture by its centre at its own size: a
    // picture larger than its box covers the names and texts beside it.
    for (const char* id : {"7", "41", "44", "51"}) {
        // Gives the side of the square for each size word, so amulets/amulet_7_small.png has to be
        // 28 by 28 pixels and the big one 78 by 78.
        for (const auto& [size, side] : std::vector<std::pair<std::string, int>>{{"small", 28}, {"middle", 38}, {"big", 78}}) {
            const std::string name = std::string("amulets/amulet_") + id + "_" + size + ".png";
            auto bytes = platform::media::readFile(file(name));
            ASSERT_TRUE(bytes) << name;
            auto picture = platform::media::decodeImage(bytes.value());
            ASSERT_TRUE(picture) << name;
            // Exact sizes and not upper limits: a picture that is too small fails as well.
            EXPECT_EQ(picture.value().width, side) << name;
            EXPECT_EQ(picture.value().height, side) << name;
        }
    }
}

namespace {
// Kept apart from Art because its test drops the assets and loads them anew for each device.
class DeviceArt : public zelvo::test::AssetsFixture {
  protected:
    platform::media::StandardFetcher fetcher{rt};
};
}  // namespace

TEST_F(DeviceArt, EveryDeviceLoadsEveryAtlasFromTheFolderItReads) {
    // Android reads the atlases under "resources/", iPad and iPhone from the install directory.
    for (const char* description : {"Linux 6.1.0 x86_64", "iPhone OS 9.1 iPad4,1", "iPhone OS 9.1 iPhone7,2"}) {
        // Comes first in the pass, so that the new assets instance is created and loaded with this
        // device in force.
        zelvo::test::ScopedDevice device(description);
        // Without this the atlases loaded for the previous device would answer the lookups below,
        // and a folder that cannot be read would go unnoticed.
        GameAssets::dropInstance();
        // Set again in each pass, so that each device starts from the same install directory.
        GameAssets::applicationDirectory(ZELVO_ASSETS_DIR);
        ASSERT_TRUE(loadAll()) << description;
        // Checked inside the loop, so that a log line is reported with the device that caused it.
        EXPECT_TRUE(logs.take().empty()) << description << ": an atlas failed to load";
        // The two lists are walked through pointers to avoid copying them. Checking record by
        // record names the atlas that is missing, which the result of loadAll alone would not.
        for (const auto* list : {&AssetTextureEnums::files(), &AssetTextureEnums::files_tournaments()})
            for (const auto& record : *list)
                EXPECT_NE(GameAssets::getInstance().getAtlas(record.file), nullptr) << description << " " << record.file;
        // Goes one step further than the atlases: a picture from the registry must also be found
        // on this device.
        EXPECT_NE(MainTextureUI::textureByName(MainTextureUI::POPUP_BIG_BG), nullptr) << description;
    }
}
