#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"
#include "utils/tests/TestInterface.h"

namespace zelvo {

class IPlayer;
class IPlayerResources;
class ProfileUserInfoModel;
class ProfileUserInfoView;
class UserAvatarView;
class UserChackras;

// The user-info block: built empty, it shows the avatar with the worn amulet's badge, the name
// (cut to 15 characters and "...") and the chakra strip once the current player is known.
class ProfileUserInfoController : public GameController, public TestInterface {
public:
    static constexpr double OFFSET = -10;
    static constexpr std::uint32_t NAME_COLOR = 0x6A1E0A;
    static constexpr std::uint32_t TOURNAMENT_NAME_COLOR = 0xFEFEFE;

    ProfileUserInfoController();
    ~ProfileUserInfoController() override;

    void initClass();
    const std::shared_ptr<ProfileUserInfoView>& view() const { return view_; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return avatar_; }
    const std::shared_ptr<UserChackras>& chackras() const { return chackras_; }
    void updateChackras();
    // The avatar's badge follows the resources' amulet event instead.
    void createAmulet() {}
    bool test() override { return false; }
    void printViewTests(const std::string& text, int level = 0) override { GameController::printViewTests(text, level); }

    void dispose() override;

private:
    void attach(const std::shared_ptr<IPlayer>& player);
    void release();

    std::shared_ptr<ProfileUserInfoView> view_;
    std::shared_ptr<ProfileUserInfoModel> model_;
    std::shared_ptr<UserAvatarView> avatar_;
    std::shared_ptr<UserChackras> chackras_;
    bool attached_ = false;
    platform::core::ListenerId playerInit_ = 0;
    std::weak_ptr<IPlayerResources> resources_;
    platform::core::ListenerId amuletChange_ = 0;
    platform::core::ListenerId tournamentStarted_ = 0;
    platform::core::ListenerId tournamentEnded_ = 0;
};

}  // namespace zelvo
