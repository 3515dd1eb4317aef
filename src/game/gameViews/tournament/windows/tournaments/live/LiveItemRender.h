#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class ActionBlockComponent;
class InfoBlockComponent;
class LeadersBlockComponent;
class MTournamentWindow;
class NotificationComponent;
class RulesBlockComponent;
class TitleBlockComponent;

// One open tournament of the tournaments window's live tab, built from its record of the live
// list (left as the server sent it and shared by every block): an optional notice with the
// description, the title with the countdown to the final result, the info strip, the action
// block, the rules and, on the right, the leaders. It counts the time left down each second,
// moves the action block to "no more rounds" when a round no longer fits before the end, passes
// a join to the window's model, and announces "updated" when it became shorter (the notice was
// closed) and "expired" when the tournament's time has run out.
class LiveItemRender : public platform::display::Sprite {
public:
    static constexpr const char* UPDATED = "updated";
    static constexpr const char* EXPIRED = "expired";
    static constexpr double MAX_TIME = 180;
    static constexpr double INFO_X = 45;
    static constexpr double INFO_Y = 80;
    static constexpr double ACTION_X = 45;
    static constexpr double ACTION_Y = 160;
    static constexpr double RULES_X = 45;
    static constexpr double RULES_GAP = 5;
    static constexpr double LEADERS_X = 470;
    static constexpr double LEADERS_Y = 20;
    static constexpr double NOTICE_GAP = 10;

    ~LiveItemRender() override;

    // Builds the item from `source` (a record of the live list, shared from here on with its
    // blocks, which write its defaults into it) and keeps the window's model for the join.
    void init(std::shared_ptr<platform::json::Json> source, std::weak_ptr<MTournamentWindow> model);

    const std::shared_ptr<platform::json::Json>& source() const { return source_; }
    double timeLeft() const { return timeLeft_; }
    const std::shared_ptr<TitleBlockComponent>& titleBlock() const { return title_; }
    const std::shared_ptr<InfoBlockComponent>& infoBlock() const { return info_; }
    const std::shared_ptr<ActionBlockComponent>& actionBlock() const { return action_; }
    const std::shared_ptr<RulesBlockComponent>& rulesBlock() const { return rules_; }
    const std::shared_ptr<LeadersBlockComponent>& leadersBlock() const { return leaders_; }
    const std::shared_ptr<NotificationComponent>& notice() const { return notice_; }
    const std::shared_ptr<platform::display::Sprite>& titleContainer() const { return titleBox_; }
    const std::shared_ptr<platform::display::Sprite>& infoContainer() const { return infoBox_; }
    const std::shared_ptr<platform::display::Sprite>& actionContainer() const { return actionBox_; }
    const std::shared_ptr<platform::display::Sprite>& rulesContainer() const { return rulesBox_; }
    const std::shared_ptr<platform::display::Sprite>& leadersContainer() const { return leadersBox_; }
    const std::shared_ptr<platform::display::Sprite>& noticeContainer() const { return noticeBox_; }
    bool ticking() const { return timer_ && timer_->running(); }

    // Stops the timer, lets go of the blocks and announces nothing more.
    void dispose() override;

private:
    void writeDefaults();
    void buildNotice();
    // Puts the containers at their places, lower by `shift` (the notice's height and gap).
    void place(double shift);
    void onNoticeRemoved();
    void onWillJoin();
    void onTick();

    std::shared_ptr<platform::json::Json> source_;
    std::weak_ptr<MTournamentWindow> model_;
    double timeLeft_ = 0;
    double roundTime_ = 0;
    std::shared_ptr<platform::display::Sprite> titleBox_;
    std::shared_ptr<platform::display::Sprite> infoBox_;
    std::shared_ptr<platform::display::Sprite> actionBox_;
    std::shared_ptr<platform::display::Sprite> rulesBox_;
    std::shared_ptr<platform::display::Sprite> leadersBox_;
    std::shared_ptr<platform::display::Sprite> noticeBox_;
    std::shared_ptr<TitleBlockComponent> title_;
    std::shared_ptr<InfoBlockComponent> info_;
    std::shared_ptr<ActionBlockComponent> action_;
    std::shared_ptr<RulesBlockComponent> rules_;
    std::shared_ptr<LeadersBlockComponent> leaders_;
    std::shared_ptr<NotificationComponent> notice_;
    platform::core::ListenerId joinListener_ = 0;
    platform::core::ListenerId noticeListener_ = 0;
    std::unique_ptr<platform::core::Timer> timer_;
    platform::core::ListenerId timerListener_ = 0;
    bool noticeClosed_ = false;
};

}  // namespace zelvo
