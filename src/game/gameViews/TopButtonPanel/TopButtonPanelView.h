#pragma once

#include <memory>

#include "gameViews/userProfileAndFunds/TournamentLook.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class HideButton;
class ShowButtons;
class StoreButton;
class TournamentButtons;
class ZelvoBoardButton;
class ZelvoSlotButton;

// The row of buttons at the top left of the game screen: the logo, the store button with its
// talisman carousel, the score-board button with its medals, the tournament button and the
// daily-place badge. While a tournament round runs it takes the tournament skins and collapses the
// score-board and tournament buttons behind the store button, with a button to expand them and
// one to collapse them again. Buttons report as the events below.
class TopButtonPanelView : public platform::display::Sprite {
public:
    static constexpr const char* STORE_TOUCH = "STORE_TOUCH";
    static constexpr const char* SCORE_TOUCH = "SCORE_TOUCH";
    static constexpr const char* TOURNAMENT_TOUCH = "TOURNAMENT_TOUCH";
    // Nothing dispatches it: the pay table is not reached through the panel.
    static constexpr const char* PAY_TABLE_TOUCH = "PAY_TABLE_TOUCH";

    static constexpr double STORE_X = 109;
    static constexpr double SCORES_X = 201;
    static constexpr double TOURNAMENT_X = 304;
    static constexpr double COLLAPSED_X = 100;
    static constexpr double NOTIFICATION_X = 210;
    static constexpr double NOTIFICATION_Y = 30;
    static constexpr double HIDE_MADE_X = 407;
    static constexpr double HIDE_FROM_X = 211;
    static constexpr double HIDE_TO_X = 406;
    static constexpr double SHOW_MADE_X = 401;
    static constexpr double SHOW_FROM_X = 206;
    static constexpr double SHOW_TO_X = 203;
    // Every slide takes this many display frames.
    static constexpr double SLIDE_FRAMES = 10;

    TopButtonPanelView() = default;
    ~TopButtonPanelView() override;

    // Builds the buttons and follows the tournament hub (call once held by a shared_ptr).
    void init();

    void createChangeNotificationController(const std::shared_ptr<platform::display::DisplayObject>& view);
    void updatePlaces();
    // Collapse and expand.
    void hide();
    void show();
    void createScoresButton();
    // Makes the tournament button.
    void createPayTableButtons();

    bool collapsed() const { return collapsed_; }
    const std::shared_ptr<ZelvoSlotButton>& logo() const { return logo_; }
    const std::shared_ptr<StoreButton>& storeButton() const { return store_; }
    const std::shared_ptr<ZelvoBoardButton>& scoresButton() const { return scores_; }
    const std::shared_ptr<TournamentButtons>& tournamentButton() const { return tournament_; }
    const std::shared_ptr<ShowButtons>& showButton() const { return show_; }
    const std::shared_ptr<HideButton>& hideButton() const { return hide_; }

    void dispose() override;

private:
    void createStoreButton();
    void createLogo();
    void tournamentStarted();
    void tournamentEnded();
    void toggle();
    void freeToggles();
    std::shared_ptr<ZelvoSlotButton> logo_;
    std::shared_ptr<StoreButton> store_;
    std::shared_ptr<ZelvoBoardButton> scores_;
    std::shared_ptr<TournamentButtons> tournament_;
    std::shared_ptr<ShowButtons> show_;
    std::shared_ptr<HideButton> hide_;
    bool collapsed_ = false;
    TournamentLook look_;
};

}  // namespace zelvo
