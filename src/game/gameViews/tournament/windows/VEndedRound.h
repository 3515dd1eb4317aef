#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/MediumNextWindowView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"
#include "platform/display/Image.h"
#include "platform/json/Json.h"

namespace zelvo {

class BaseButton;
class UserAvatarView;

// The round-ended window: the cube and "ROUND ENDED", when the tournament's final results come
// with the time left counting down, the player's big avatar with the place and the points of the
// round, a word on the chances, PLAY A NEW ROUND with its entry fee and OK. It reads its data
// (position, best_position, isSecondRound, start_round_best_position, participation_fee,
// round_time, time_left, end_at, zelvo) and counts its own copy of `time_left` down once a
// second; PLAY A NEW ROUND stays enabled only while more than the round's time and two minutes
// are left. The named steps are the places a derived window changes.
class VEndedRound : public MediumNextWindowView {
public:
    using Json = platform::json::Json;

    static constexpr const char* PLAY_NEW_ROUND = "play_new_round";
    static constexpr const char* IN_TOP3_DESCRIPTION =
        "Great result!\nYou have a very good chance to win a Jackpot. Play again to save you ranking.";
    static constexpr const char* NOT_TOP3_DESCRIPTION =
        "There is a time to play another round in this tournament. You still have a chance to win a Jackpot.";
    static constexpr const char* DATE_PREFIX = "Tournament final results will be announced at ";
    static constexpr double WIDTH = 526;
    // The seconds beyond a round's length that a new round needs.
    static constexpr double NEW_ROUND_MARGIN = 120;
    static constexpr double DESCRIPTION_Y = 243;
    static constexpr double DESCRIPTION_MOVED_Y = 272;
    static constexpr std::uint32_t PALE_GOLD = 0xF5DFA4;
    static constexpr std::uint32_t LEFT_RED = 0xEB0008;

    ~VEndedRound() override;

    void initClass(const std::any& obj = {}, const std::shared_ptr<ProtoPopupModel>& model = nullptr) override;
    void dispose() override;

    // PLAY A NEW ROUND on or off (the controller turns it off at the tap).
    void playNewRoundEnabled(bool on);
    // The seconds left as the window has counted them.
    double timeLeft() const;
    const Json& data() const { return _data; }
    // The date line's text without its time left ("Tournament final results will be announced at
    // 12:05 PM,\nMarch 3, 2015 (GMT+3)").
    std::string dateText() const;
    // The time-left piece of the date line: "9 min." and the like.
    std::string timeLeftText() const;

    // What the window shows, for the screen's tests.
    const std::shared_ptr<platform::canvas::GpuTextField>& titleField() const { return _tfTitle; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionField() const { return _tfDescription; }
    const std::shared_ptr<platform::canvas::GpuTextField>& playerTitleField() const { return _tfPlayerTitle; }
    const std::shared_ptr<platform::canvas::GpuTextField>& placeField() const { return _tfPlace; }
    const std::shared_ptr<platform::canvas::GpuTextField>& pointsField() const { return _tfPlayerZelvo; }
    const std::shared_ptr<platform::canvas::GpuTextField>& generalDescriptionField() const { return _tfGeneralDescription; }
    const std::shared_ptr<platform::canvas::GpuTextField>& participationField() const { return _tfParticipation; }
    const std::shared_ptr<platform::canvas::GpuTextField>& bestField() const { return _tfBest; }
    const std::shared_ptr<BaseButton>& playNewRoundButton() const { return _btnPlayNewRound; }
    const std::shared_ptr<BaseButton>& okButton() const { return _btnOk; }
    const std::shared_ptr<UserAvatarView>& avatar() const { return _avatar; }
    bool counting() const { return _timer && _timer->running(); }

protected:
    void createComponents() override;

    virtual void initTitle();
    virtual void initDescription();
    virtual void initContentTitle();
    virtual void initUserZelvoPoints();
    virtual void initFooterDescription();
    virtual void initPlayNewRoundAction();
    virtual void initOkAction();
    virtual void checkPosition();
    // One second of the countdown.
    virtual void onTimerTick();

    // Writes what the window shows to the debug trace (the end-to-end tests read it).
    void traceShown() const;
    // Starts the one-second countdown.
    void startTimer();
    void stopTimer();
    // A separator line across the content at `y`.
    void addLine(double y);
    static std::shared_ptr<platform::canvas::GpuTextField> field(double width, double height, const std::string& text,
                                                                 const std::string& font, double size,
                                                                 std::uint32_t color, bool bold = false);
    double number(const char* key, double fallback = 0) const;
    // Announces "close" (OK and the corner button).
    void onOk();

    Json _data = Json::object();
    std::shared_ptr<platform::display::Image> _cube;
    std::shared_ptr<platform::canvas::GpuTextField> _tfTitle;
    std::shared_ptr<platform::canvas::GpuTextField> _tfDescription;
    std::shared_ptr<platform::canvas::GpuTextField> _tfPlayerTitle;
    std::shared_ptr<platform::canvas::GpuTextField> _tfPlace;
    std::shared_ptr<platform::canvas::GpuTextField> _tfPlayerZelvo;
    std::shared_ptr<platform::canvas::GpuTextField> _tfGeneralDescription;
    std::shared_ptr<platform::canvas::GpuTextField> _tfParticipation;
    std::shared_ptr<platform::canvas::GpuTextField> _tfBest;
    std::shared_ptr<BaseButton> _btnPlayNewRound;
    std::shared_ptr<BaseButton> _btnOk;
    std::shared_ptr<UserAvatarView> _avatar;
    double _secondLineY = 0;

private:
    std::shared_ptr<platform::core::Timer> _timer;
    platform::core::ListenerId _tickListener = 0;
    bool _playEnabled = true;
};

}  // namespace zelvo
