#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/core/Runtime.h"
#include "utils/payments/PaymentOutcome.h"

namespace zelvo {

class WelcomeBonusModel;
class WelcomeBonusView;

// The welcome bonus window. It opens on the start bonus of the login, ducks the music and plays
// the horoscope preview for 10.8 s, then shows the rows with "Collect" (adds the total and puts
// on the free talisman) and x5 (buys the record's package, then collects as Collect does).
// Collect, a bought x5 and Escape each close it and announce "close"; the music's ducking is
// lifted once whichever way it goes, and the bonus is credited at most once. A purchase that
// ends after the window has gone keeps its grant and congratulation and does nothing here.
class WelcomeBonusController : public ProtoPopupController {
public:
    static constexpr std::int64_t PREVIEW_MS = 10800;

    void initClass(const std::any& data = {}) override;
    void dispose() override;

    std::shared_ptr<WelcomeBonusView> bonusView() const;
    std::shared_ptr<WelcomeBonusModel> bonusModel() const;
    // Whether the preview still plays (its timer is armed).
    bool previewing() const { return previewTimer_.pending(); }

protected:
    virtual std::shared_ptr<WelcomeBonusView> getView();
    virtual std::shared_ptr<WelcomeBonusModel> getModel();
    void initViewActions();

private:
    void onCollect();
    void onX5();
    void paymentFinished(const PaymentOutcome& outcome);
    void previewEnded();

    platform::core::TimeoutHandle previewTimer_;
    platform::core::ListenerId collectListener_ = 0;
    platform::core::ListenerId x5Listener_ = 0;
};

}  // namespace zelvo
