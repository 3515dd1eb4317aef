#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/bonus/IBonusModel.h"

namespace zelvo {

class BonusVO;

// The model of the welcome bonus window: it keeps the start bonus it first read, so an open
// window shows and credits its own record when a re-login replaces or clears the start bonus.
// Once shown it ducks the game music and plays the bonus cue; the ducking is lifted once,
// whichever way the window goes (Collect, a bought x5, Escape or the screen's rebuild).
class WelcomeBonusModel : public ProtoPopupModel, public IBonusModel {
public:
    void AddBonus() override;
    std::shared_ptr<ProtoGlobalVars> getViewData() override;
    // The cached record as its own class; none before the first `getViewData`.
    const std::shared_ptr<BonusVO>& record() const { return record_; }
    bool collected() const { return collected_; }

    // An empty record of the model's kind.
    virtual std::shared_ptr<BonusVO> getTestData() const;
    // The start bonus as it is now, uncached.
    static std::shared_ptr<BonusVO> getRealData();

    // Lifts the ducking of the music, then closes the window.
    void hide();
    // Lifts the ducking of the music when this window ducked it and has not lifted it yet.
    void liftSilence();

    void dispose() override;

protected:
    void afterShow() override;

private:
    std::shared_ptr<BonusVO> record_;
    bool cached_ = false;
    bool collected_ = false;
    bool ducked_ = false;
};

}  // namespace zelvo
