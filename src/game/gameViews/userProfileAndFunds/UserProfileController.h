#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class AmuletTimerInfo;
class ISpecialAmuletList;
class IPlayer;
class ProfileUserInfoController;
class SilverInfoController;
class UserProfileView;
class ZelvoInfoController;

// The profile and funds panel: the user-info block, the Zelvo and silver lines and, while the
// player owns a special amulet, the amulet line of the first one. It is also the facade through
// which the game shows the balances anew: the lines never follow the balance events by themselves.
// Every call before the part it reaches is built does nothing.
class UserProfileController : public GameController, public TestInterface {
public:
    static constexpr const char* ADDED_AMULET = "added_amulet";
    static constexpr const char* REMOVED_AMULET = "removed_amulet";

    UserProfileController();
    ~UserProfileController() override;

    // The view, then the user-info block, the Zelvo line, the silver line and the amulet line.
    // `showPercent` decides the silver line's percent badge (a coin toss when not given).
    void initClass(int showPercent = -1);
    const std::shared_ptr<UserProfileView>& view() const { return view_; }
    const std::shared_ptr<SilverInfoController>& silver() const { return silver_; }
    // The Zelvo line; without one, a new unbuilt line whose number reads 0.
    std::shared_ptr<ZelvoInfoController> zelvo() const;
    const std::shared_ptr<ProfileUserInfoController>& userInfo() const { return userInfo_; }
    const std::shared_ptr<AmuletTimerInfo>& amuletTimer() const { return amuletTimer_; }

    virtual void updateSilver();
    virtual void changeSilver();
    virtual void updateZelvo();
    virtual void changeZelvoWithTimer();
    virtual void changeZelvo();
    // (Re)builds the amulet line for the first special amulet of the current player.
    virtual void createAmuletTimer();
    void removeAmuletTimerInfo();
    bool isAmuletExists() const { return static_cast<bool>(amuletTimer_); }
    virtual void createAmulet();
    void updateChackras();

    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }

    void dispose() override;

private:
    void createUserInfo();
    void createZelvoInfo();
    void createSilverInfo(int showPercent);
    void attach(const std::shared_ptr<IPlayer>& player);
    void release();

    std::shared_ptr<UserProfileView> view_;
    std::shared_ptr<ProfileUserInfoController> userInfo_;
    std::shared_ptr<ZelvoInfoController> zelvo_;
    std::shared_ptr<SilverInfoController> silver_;
    std::shared_ptr<AmuletTimerInfo> amuletTimer_;
    platform::core::ListenerId amuletExpired_ = 0;
    bool attached_ = false;
    platform::core::ListenerId playerInit_ = 0;
    std::weak_ptr<ISpecialAmuletList> specialAmulets_;
    platform::core::ListenerId amuletAdded_ = 0;
    platform::core::ListenerId amuletRemoved_ = 0;
};

}  // namespace zelvo
