#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/SpinEndGate.h"
#include "platform/core/Runtime.h"
#include "platform/json/Json.h"
#include "utils/GameObject.h"

namespace zelvo {

// The spin state machine of the game screen: "stop", "barrel_move" while the drums turn, and
// "play_win" while the spin's result is presented. It charges a spin, sends the spin request,
// starts the footer and the drums, and holds the end of the spin until its SpinEndGate opens;
// then it runs the chakra check, the end-of-spin tasks and the send-silver rule, returns to
// "stop" and dispatches "barrel_stoped", once per spin. It also keeps the footer's points won in
// the spin and the rules of the free-spins and storm clouds. The server decides every result.
class GameModel : public GameObject {
public:
    static constexpr const char* BARREL_STOPPED = "barrel_stoped";
    static constexpr const char* STATE_STOP = "stop";
    static constexpr const char* STATE_BARREL_MOVE = "barrel_move";
    static constexpr const char* STATE_PLAY_WIN = "play_win";
    static constexpr int ZELVO_REEL_DELAY_MS = 3000;
    static constexpr const char* SPIN_ERROR_MESSAGE = "Oops!<br>Something<br>went wrong.";

    GameModel();
    ~GameModel() override;

    void initClass();

    const std::string& gameState() const { return gameState_; }
    bool isBarrelLocked() const { return gameState_ != STATE_STOP; }
    // 0 while the answer is awaited, 1 once it is stored, -1 after the request failed.
    int existsServerResponse() const { return _existsServerResponse; }

    // Starts a spin in the direction (-1 blue, +1 red), the drums starting from `startLine`;
    // only in "stop".
    void barrelStartRotation(double direction, int startLine = 0);

    // Every drum stands.
    void burrelStoped();
    // The gate's notices; heard only while the spin is presented ("play_win"), so that a notice
    // of an earlier spin cannot end the next one.
    void endFirstAnimationIconWin();
    void endFirstAnimationLinesWin() {}
    void endZelvoEffect();
    void zelvoReelEnded();
    void reelIconPlaydSecondTime();
    void bankruptBonusClose();
    // 3000 ms from now the bonus wheel opens, once per spin.
    void zelvoReelTimer();
    // The chakra check is over: the end of the spin.
    void endChakraPanelUpdate();

    void checkCloud();
    void stormStart();
    void stormEnd();
    void updateZelvo();
    void addWinZelvo(int n);
    void userUpdate();
    void updateSilver();
    void changeSilver();
    void changeZelvo();
    static void synhronizeZelvo();

    const SpinEndGate& gate() const { return gate_; }
    bool mFirstAnimationWinEnded() const { return gate_.mFirstAnimationWinEnded; }
    bool mZelvoEffectEnded() const { return gate_.mZelvoEffectEnded; }
    bool mZelvoReelEnded() const { return gate_.mZelvoReelEnded; }
    bool mReelPlaydSecondTime() const { return mReelPlaydSecondTime_; }
    int mWinZelvo() const { return mWinZelvo_; }
    bool zelvoReelOpened() const { return zelvoReelOpened_; }

private:
    void sendSpinRequest(int direction);
    void spinFailed(const platform::json::Json& failure);
    void updateChakraPanel();
    // The queued end-of-spin tasks, each run once when registered.
    static void runEndOfSpinTasks();
    void allowNewSpin();
    void clearSpinFlags();

    std::string gameState_;
    SpinEndGate gate_;
    bool mReelPlaydSecondTime_ = false;
    int mWinZelvo_ = 0;
    int _existsServerResponse = 0;
    bool zelvoReelOpened_ = false;
    platform::core::TimeoutHandle _zelvoReelTm;
    // Counts the spins, so that an answer to an earlier spin changes nothing.
    std::uint64_t spin_ = 0;
};

}  // namespace zelvo
