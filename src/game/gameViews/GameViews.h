#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "utils/GameSprite.h"

namespace zelvo {

class BackgroundView;
class UserProfileController;

// The screen root of the game screen: every layer in its stacking order (the facade's creation
// order), and the layout that places the layers after each stage resize on a design area 724 high
// and 908 to 1100 wide.
class GameViews : public GameSprite {
public:
    using View = std::shared_ptr<platform::display::DisplayObject>;

    // The round of the layout: the nearest integer, halves upward (round(-67.5) = -67).
    static int round(double value);
    // x of the 1100-pixel design picture on a layout `width` wide: round((width - 1100) / 2).
    static int off(int width);

    ~GameViews() override;

    // Appends the empty, untouchable background view that stays beneath everything.
    void initClass();

    void addBackground(const std::shared_ptr<BackgroundView>& view);
    void addLoginComponent(const View& view);
    void addBarrel(const View& view);
    void addFooter(const View& view);
    void addChakraPanel(const View& view);
    void addUserProfile(const View& view);
    void addFacebookLogin(const View& view);
    void addLikeShare(const View& view);
    void addMainInviteButton(const View& view);
    void addTournamentHead(const View& view);
    // Makes and appends the empty cloud container.
    void addCloudSprite();
    void addTopButtonPanel(const View& view);
    void addTopRightPanel(const View& view);
    void addButtomRightPanel(const View& view);
    void addSalesLayer(const View& view);
    // Also follows the profile panel's amulet line: the friends panel stands at y 205 while it is
    // up and at 175 otherwise.
    void addStageFreands(const View& view);
    void addFreandPopups(const View& view);
    void addTutorial(const View& view);
    void addMenuBottomLeft(const View& view);
    // Called for both effect layers; the reference keeps the last.
    void addMainEffect(const View& view);
    void addPopupWindows(const View& view);
    void addBonusGame(const View& view);
    void addTournamentRoundLoader(const View& view);
    // Makes and appends an empty container at x = off; the background view goes to x = off too.
    void addPreloaderConteiner();
    // Inserts the leaderboard at (50, 140) directly beneath the profile panel.
    void addLeaderBoardComponent(const View& view);
    void removeLeaderBoardComponent();
    void addFreeSpinsCloud(const View& view);
    void addZelvoStormCloud(const View& view);
    void removeFreeSpinsCloud();
    void removeZelvoStormCloud();

    const std::shared_ptr<BackgroundView>& getBackground() const { return background_; }
    const View& userProfile() const { return userProfile_; }
    const std::shared_ptr<platform::display::Sprite>& cloudSprite() const { return cloudSprite_; }
    const std::shared_ptr<platform::display::Sprite>& preloaderConteiner() const { return preloader_; }
    const View& tournamentHead() const { return tournamentHead_; }

    // The layout of every layer that exists.
    void resizeContent();

    void dispose() override;

private:
    void followAmuletLine();
    void releaseAmuletLine();
    double friendsY() const;

    View emptyBackground_;
    std::shared_ptr<BackgroundView> background_;
    View loginComponent_;
    View barrel_, footer_, chakraPanel_, userProfile_, facebookLogin_, likeShare_, inviteButton_;
    View tournamentHead_;
    std::shared_ptr<platform::display::Sprite> cloudSprite_;
    View freeSpinsCloud_, stormCloud_;
    View topButtonPanel_, topRightPanel_, bottomRightPanel_, sales_, stageFreands_, freandPopups_;
    View tutorial_, menuBottomLeft_, mainEffect_, popupWindows_, bonusGame_, roundLoader_, leaderBoard_;
    std::shared_ptr<platform::display::Sprite> preloader_;

    std::weak_ptr<UserProfileController> profile_;
    platform::core::ListenerId addedAmulet_ = 0;
    platform::core::ListenerId removedAmulet_ = 0;
};

}  // namespace zelvo
