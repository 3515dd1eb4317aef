/*
 * Builds the set of textures for each button style. Every method names five catalogue entries and
 * hands them to skin, which fetches their textures from MainTextureUI and packs them in the order
 * up, over, down, disabled, choosen. Nothing is kept here, so each call looks its textures up
 * again, and the atlases must be ready before the first one. Most styles have fewer than five
 * distinct pictures and repeat an entry in the remaining places, so a repeated entry means that
 * those states look alike.
 */
#include "utils/EmbdedGraphick/TextursForButtons.h"

#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/components/buttonStates/ButtonStates.h"

namespace zelvo {

namespace {
// All five parameters have the same type, so the compiler cannot notice two swapped entries; only
// the order decides which state shows which picture. An entry with an unknown atlas id throws
// through here to the caller, while a missing frame leaves a null texture in its place.
TextureStatesForButton skin(const TextureEntry& up, const TextureEntry& over, const TextureEntry& down,
                            const TextureEntry& disabled, const TextureEntry& choosen) {
    return buttonStates<TextureStatesForButton>(
        MainTextureUI::textureByName(up), MainTextureUI::textureByName(over),
        MainTextureUI::textureByName(down), MainTextureUI::textureByName(disabled),
        MainTextureUI::textureByName(choosen));
}
}  // namespace

// The active picture fills both last places, so a disabled tab looks the same as a chosen one.
TextureStatesForButton TextursForButtons::scoresTabs() {
    return skin(MainTextureUI::sScoreTabOn, MainTextureUI::sScoreTabOver, MainTextureUI::sScoreTabPress,
                MainTextureUI::sScoreTabActive, MainTextureUI::sScoreTabActive);
}
// Lists the same five entries as BigGoldButton, but separately: a change made here does not reach
// that style.
TextureStatesForButton TextursForButtons::PopupsOkButton() {
    return skin(MainTextureUI::sPopupBtnBiggoldOn, MainTextureUI::sPopupBtnBiggoldOver,
                MainTextureUI::sPopupBtnBiggoldPress, MainTextureUI::sPopupBtnBiggoldDis,
                MainTextureUI::sPopupBtnBiggoldDis);
}
TextureStatesForButton TextursForButtons::BigGoldButton() {
    return skin(MainTextureUI::sPopupBtnBiggoldOn, MainTextureUI::sPopupBtnBiggoldOver,
                MainTextureUI::sPopupBtnBiggoldPress, MainTextureUI::sPopupBtnBiggoldDis,
                MainTextureUI::sPopupBtnBiggoldDis);
}
// The chosen state returns to the normal picture here, whereas the gold styles show their disabled
// one.
TextureStatesForButton TextursForButtons::MiddleButton() {
    return skin(MainTextureUI::MIDDLE_BUTTON_ON, MainTextureUI::MIDDLE_BUTTON_OVER,
                MainTextureUI::MIDDLE_BUTTON_PRESS, MainTextureUI::MIDDLE_BUTTON_DISABLE,
                MainTextureUI::MIDDLE_BUTTON_ON);
}
// Takes all its pictures from the small set, including the disabled one, so changes to the big
// gold entries do not affect it.
TextureStatesForButton TextursForButtons::GoldButtonSmall() {
    return skin(MainTextureUI::sPopupBtnBiggoldSmallOn, MainTextureUI::sPopupBtnBiggoldSmallOver,
                MainTextureUI::sPopupBtnBiggoldSmallPress, MainTextureUI::sPopupBtnBiggoldSmallDis,
                MainTextureUI::sPopupBtnBiggoldSmallDis);
}
// The last two places borrow the big gold button's disabled entry, so replacing that picture
// changes this style as well.
TextureStatesForButton TextursForButtons::PopupsPurpulButton() {
    return skin(MainTextureUI::sPopupBtnBigPurpulOn, MainTextureUI::sPopupBtnBigPurpulOver,
                MainTextureUI::sPopupBtnBigPurpulPress, MainTextureUI::sPopupBtnBiggoldDis,
                MainTextureUI::sPopupBtnBiggoldDis);
}
// The over picture also fills the disabled and chosen places, so those two states look like a
// hovered button.
TextureStatesForButton TextursForButtons::PopupsPurpulButtonSmall() {
    return skin(MainTextureUI::sPopupBtnPurpulSmallOn, MainTextureUI::sPopupBtnPurpulSmallOver,
                MainTextureUI::sPopupBtnPurpulSmallPress, MainTextureUI::sPopupBtnPurpulSmallOver,
                MainTextureUI::sPopupBtnPurpulSmallOver);
}
// Disabled has a picture of its own here and chosen repeats the over one, so the last two places
// differ, unlike in the small purple style.
TextureStatesForButton TextursForButtons::PopupsPurpulButtonMiddle() {
    return skin(MainTextureUI::sPopupBtnPurpulMiddleOn, MainTextureUI::sPopupBtnPurpulMiddleOver,
                MainTextureUI::sPopupBtnPurpulMiddlePress, MainTextureUI::sPopupBtnPurpulMiddleDisabe,
                MainTextureUI::sPopupBtnPurpulMiddleOver);
}
// Disabled and chosen repeat the over picture. The expand, sound, music and close styles below
// follow the same pattern.
TextureStatesForButton TextursForButtons::gameButtonCollapse() {
    return skin(MainTextureUI::sCollapseBtnOn, MainTextureUI::sCollapseBtnOver,
                MainTextureUI::sCollapseBtnPress, MainTextureUI::sCollapseBtnOver,
                MainTextureUI::sCollapseBtnOver);
}
TextureStatesForButton TextursForButtons::gameButtonExpand() {
    return skin(MainTextureUI::sExpandBtnOn, MainTextureUI::sExpandBtnOver, MainTextureUI::sExpandBtnPress,
                MainTextureUI::sExpandBtnOver, MainTextureUI::sExpandBtnOver);
}
// The chosen place repeats the over picture, so it does not tell off from on. That difference lies
// in which set a button is given, this one or soundOn.
TextureStatesForButton TextursForButtons::soundOff() {
    return skin(MainTextureUI::sSoundOffBtnOn, MainTextureUI::sSoundOffBtnOver,
                MainTextureUI::sSoundOffBtnPress, MainTextureUI::sSoundOffBtnOver,
                MainTextureUI::sSoundOffBtnOver);
}
TextureStatesForButton TextursForButtons::soundOn() {
    return skin(MainTextureUI::sSoundOnBtnOn, MainTextureUI::sSoundOnBtnOver, MainTextureUI::sSoundOnBtnPress,
                MainTextureUI::sSoundOnBtnOver, MainTextureUI::sSoundOnBtnOver);
}
// As with sound, off and on are two whole sets; a button that changes between them needs all five
// textures replaced, not one state.
TextureStatesForButton TextursForButtons::musicOff() {
    return skin(MainTextureUI::sMusicOffBtnOn, MainTextureUI::sMusicOffBtnOver,
                MainTextureUI::sMusicOffBtnPress, MainTextureUI::sMusicOffBtnOver,
                MainTextureUI::sMusicOffBtnOver);
}
TextureStatesForButton TextursForButtons::musicOn() {
    return skin(MainTextureUI::sMusicOnBtnOn, MainTextureUI::sMusicOnBtnOver, MainTextureUI::sMusicOnBtnPress,
                MainTextureUI::sMusicOnBtnOver, MainTextureUI::sMusicOnBtnOver);
}
TextureStatesForButton TextursForButtons::popupBtnClose() {
    return skin(MainTextureUI::sPopupBtnCloseOn, MainTextureUI::sPopupBtnCloseOver,
                MainTextureUI::sPopupBtnClosePress, MainTextureUI::sPopupBtnCloseOver,
                MainTextureUI::sPopupBtnCloseOver);
}
// Uses its own entries, not popupBtnClose's at a smaller scale, so the two close buttons are
// changed separately.
TextureStatesForButton TextursForButtons::smallPopupButtonClose() {
    return skin(MainTextureUI::sSmallPopupBtnCloseOn, MainTextureUI::sSmallPopupBtnCloseOver,
                MainTextureUI::sSmallPopupBtnClosePress, MainTextureUI::sSmallPopupBtnCloseOver,
                MainTextureUI::sSmallPopupBtnCloseOver);
}
// The disabled picture also serves as the chosen one, so an arrow in either state looks the same.
TextureStatesForButton TextursForButtons::amuletBtnLeft() {
    return skin(MainTextureUI::sAmuletBtnLeftOn, MainTextureUI::sAmuletBtnLeftOver,
                MainTextureUI::sAmuletBtnLeftPress, MainTextureUI::sAmuletBtnLeftDisabled,
                MainTextureUI::sAmuletBtnLeftDisabled);
}
TextureStatesForButton TextursForButtons::amuletBtnRight() {
    return skin(MainTextureUI::sAmuletBtnRightOn, MainTextureUI::sAmuletBtnRightOver,
                MainTextureUI::sAmuletBtnRightPress, MainTextureUI::sAmuletBtnRightDisabled,
                MainTextureUI::sAmuletBtnRightDisabled);
}
// Up and over are the same entry, so hovering changes nothing and only a press shows a different
// picture. The other three check styles below are laid out in the same way.
TextureStatesForButton TextursForButtons::amuletBtnCheckOff() {
    return skin(MainTextureUI::sAmuletBtnCheckOff, MainTextureUI::sAmuletBtnCheckOff,
                MainTextureUI::sAmuletBtnCheckOffPress, MainTextureUI::sAmuletBtnCheckOff,
                MainTextureUI::sAmuletBtnCheckOff);
}
TextureStatesForButton TextursForButtons::amuletBtnCheckOn() {
    return skin(MainTextureUI::sAmuletBtnCheckOn, MainTextureUI::sAmuletBtnCheckOn,
                MainTextureUI::sAmuletBtnCheckOnPress, MainTextureUI::sAmuletBtnCheckOn,
                MainTextureUI::sAmuletBtnCheckOn);
}
// Mirrors the amulet check style with separate silver entries; the unchecked and checked looks are
// again two sets.
TextureStatesForButton TextursForButtons::silverBtnCheckOff() {
    return skin(MainTextureUI::sSilverBtnCheckOff, MainTextureUI::sSilverBtnCheckOff,
                MainTextureUI::sSilverBtnCheckOffPress, MainTextureUI::sSilverBtnCheckOff,
                MainTextureUI::sSilverBtnCheckOff);
}
TextureStatesForButton TextursForButtons::silverBtnCheckOn() {
    return skin(MainTextureUI::sSilverBtnCheckOn, MainTextureUI::sSilverBtnCheckOn,
                MainTextureUI::sSilverBtnCheckOnPress, MainTextureUI::sSilverBtnCheckOn,
                MainTextureUI::sSilverBtnCheckOn);
}
// The normal picture fills the last two places, so disabling this button does not change its look;
// only hover and press do.
TextureStatesForButton TextursForButtons::gameTopmenuTournament() {
    return skin(MainTextureUI::BUTTON_TOURNAMENT_ON, MainTextureUI::BUTTON_TOURNAMENT_HOVER,
                MainTextureUI::BUTTON_TOURNAMENT_DOWN, MainTextureUI::BUTTON_TOURNAMENT_ON,
                MainTextureUI::BUTTON_TOURNAMENT_ON);
}
// The closing _UP and _DOWN of these entry names are button states, not directions: _UP goes to
// the first place and _DOWN to the pressed one.
TextureStatesForButton TextursForButtons::topMenuHideButtons() {
    return skin(
        MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP, MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_HOVER,
        MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_DOWN, MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP,
        MainTextureUI::TOURNAMENT_BTN_SLIDE_HIDE_TOP_UP);
}
TextureStatesForButton TextursForButtons::topMenuShowButtons() {
    return skin(MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP, MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_HOVER,
                MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_DOWN, MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP,
                MainTextureUI::TOURNAMENT_BTN_SLIDE_TOP_UP);
}
// The entry ending in Pr takes the pressed place. Disabled and chosen look like the normal state,
// as they do for the store button below.
TextureStatesForButton TextursForButtons::gameTopmenuScore() {
    return skin(MainTextureUI::sGameTopmenuScoreOn, MainTextureUI::sGameTopmenuScoreOver,
                MainTextureUI::sGameTopmenuScorePr, MainTextureUI::sGameTopmenuScoreOn,
                MainTextureUI::sGameTopmenuScoreOn);
}
TextureStatesForButton TextursForButtons::gameTopmenuStore() {
    return skin(MainTextureUI::sGameTopmenuStoreOn, MainTextureUI::sGameTopmenuStoreOver,
                MainTextureUI::sGameTopmenuStorePr, MainTextureUI::sGameTopmenuStoreOn,
                MainTextureUI::sGameTopmenuStoreOn);
}
// The only style here with five different entries, so each state can be told from the others.
TextureStatesForButton TextursForButtons::spinButtonBlue() {
    return skin(MainTextureUI::BTN_BLUE_ON, MainTextureUI::BTN_BLUE_OVER, MainTextureUI::BTN_BLUE_PRESS,
                MainTextureUI::BTN_BLUE_DISABLED, MainTextureUI::BTN_BLUE_CHOOSEN);
}
// In BTN_DOWN_ARROW_DOWN the first DOWN is the arrow's direction and the last is the pressed
// state. That entry also fills the disabled place, so a disabled arrow looks pressed.
TextureStatesForButton TextursForButtons::ScrollDownButton() {
    return skin(MainTextureUI::BTN_DOWN_ARROW_ON, MainTextureUI::BTN_DOWN_ARROW_OVER,
                MainTextureUI::BTN_DOWN_ARROW_DOWN, MainTextureUI::BTN_DOWN_ARROW_DOWN,
                MainTextureUI::BTN_DOWN_ARROW_DOWN);
}
// Disabled repeats the normal picture here, so unlike ScrollDownButton this arrow looks the same
// whether or not it is enabled.
TextureStatesForButton TextursForButtons::ScrollDownTournamentButton() {
    return skin(MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON,
                MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_HOVER,
                MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_DOWN,
                MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON, MainTextureUI::TOURNAMENT_BTN_PLAYERS_DOWN_ON);
}
// Has a disabled entry of its own, which the chosen state shares; the down arrow reuses its
// pressed picture there.
TextureStatesForButton TextursForButtons::ScrollUpButton() {
    return skin(MainTextureUI::BTN_UP_ARROW_ON, MainTextureUI::BTN_UP_ARROW_OVER,
                MainTextureUI::BTN_UP_ARROW_DOWN, MainTextureUI::BTN_UP_ARROW_DISABLED,
                MainTextureUI::BTN_UP_ARROW_DISABLED);
}
TextureStatesForButton TextursForButtons::ScrollUpTournamentButton() {
    return skin(MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON, MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_HOVER,
                MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_DOWN, MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON,
                MainTextureUI::TOURNAMENT_BTN_PLAYERS_UP_ON);
}
// The first three places share one entry, so the tab does not react to hover or press; its picture
// changes only when it is disabled or chosen.
TextureStatesForButton TextursForButtons::freandsOnStageBtn() {
    return skin(MainTextureUI::BTN_TAB_FRIENDS_OFF, MainTextureUI::BTN_TAB_FRIENDS_OFF,
                MainTextureUI::BTN_TAB_FRIENDS_OFF, MainTextureUI::BTN_TAB_FRIENDS_ON,
                MainTextureUI::BTN_TAB_FRIENDS_ON);
}
// The ON entry fills the first three places and OFF the last two, the reverse of
// freandsOnStageBtn. The place, not the suffix, decides when a picture shows, so the entries of
// one tab cannot be copied to the other by suffix.
TextureStatesForButton TextursForButtons::strangersOnStageBtn() {
    return skin(MainTextureUI::BTN_TAB_STRANGERS_ON, MainTextureUI::BTN_TAB_STRANGERS_ON,
                MainTextureUI::BTN_TAB_STRANGERS_ON, MainTextureUI::BTN_TAB_STRANGERS_OFF,
                MainTextureUI::BTN_TAB_STRANGERS_OFF);
}

}  // namespace zelvo
