#pragma once

#include "utils/components/buttonStates/TextureStatesForButton.h"

namespace zelvo {

// The five-state texture skins of the state buttons, each built anew from registry entries
// once the atlases are loaded. A state whose picture is missing stays empty.
class TextursForButtons {
  public:
    static TextureStatesForButton scoresTabs();
    static TextureStatesForButton PopupsOkButton();
    static TextureStatesForButton BigGoldButton();
    static TextureStatesForButton MiddleButton();
    static TextureStatesForButton GoldButtonSmall();
    static TextureStatesForButton PopupsPurpulButton();
    static TextureStatesForButton PopupsPurpulButtonSmall();
    static TextureStatesForButton PopupsPurpulButtonMiddle();
    static TextureStatesForButton gameButtonCollapse();
    static TextureStatesForButton gameButtonExpand();
    static TextureStatesForButton soundOff();
    static TextureStatesForButton soundOn();
    static TextureStatesForButton musicOff();
    static TextureStatesForButton musicOn();
    static TextureStatesForButton popupBtnClose();
    static TextureStatesForButton smallPopupButtonClose();
    static TextureStatesForButton amuletBtnLeft();
    static TextureStatesForButton amuletBtnRight();
    static TextureStatesForButton amuletBtnCheckOff();
    static TextureStatesForButton amuletBtnCheckOn();
    static TextureStatesForButton silverBtnCheckOff();
    static TextureStatesForButton silverBtnCheckOn();
    static TextureStatesForButton gameTopmenuTournament();
    static TextureStatesForButton topMenuHideButtons();
    static TextureStatesForButton topMenuShowButtons();
    static TextureStatesForButton gameTopmenuScore();
    static TextureStatesForButton gameTopmenuStore();
    static TextureStatesForButton spinButtonBlue();
    static TextureStatesForButton ScrollDownButton();
    static TextureStatesForButton ScrollDownTournamentButton();
    static TextureStatesForButton ScrollUpButton();
    static TextureStatesForButton ScrollUpTournamentButton();
    static TextureStatesForButton freandsOnStageBtn();
    static TextureStatesForButton strangersOnStageBtn();
};

}  // namespace zelvo
