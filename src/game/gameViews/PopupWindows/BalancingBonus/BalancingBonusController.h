#pragma once

#include <memory>
#include <string>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "utils/payments/PaymentOutcome.h"

namespace zelvo {

class BalancingBonusInfoBlock;
class BalancingChakras;
class BigPinkButtonWithTwoRows;
class StorePackage;
class cButton;

// The balancing bonus window, opened when a spin answer brings a balancing or bankrupt bonus of
// free spins (the spin's presentation is skipped). Its chakras flash one after another for 2.9 s;
// then the opened chakras stand lit and "You've got" N "free spins", "Collect" and, when the
// answer carried a spins offer, a button buying it show. Collect closes the window and ends the
// spin (`GameModel::bankruptBonusClose`). The window refuses Escape, has no close button, and
// while it exists the arrow keys do not spin.
class BalancingBonusController : public ProtoPopupController {
public:
    static constexpr const char* COLLECT_LABEL = "Collect";
    // The wait between a click on the buy button and the start of the payment.
    static constexpr std::int64_t PAYMENT_DELAY_MS = 2000;

    BalancingBonusController();
    ~BalancingBonusController() override;

    void initClass(const std::any& obj = {}) override;
    // Removes the window and calls `GameModel::bankruptBonusClose`; announces no "close".
    void close() override;
    void dispose() override;

    // The buy button's label: the offer's description with a line break after the word that
    // holds its first "spin".
    static std::string buyLabel(const std::string& description);

    const std::shared_ptr<cButton>& collectButton() const { return collect_; }
    const std::shared_ptr<BigPinkButtonWithTwoRows>& buyButton() const { return buy_; }
    const std::shared_ptr<BalancingChakras>& chakras() const { return chakras_; }
    const std::shared_ptr<BalancingBonusInfoBlock>& infoBlock() const { return info_; }
    // The ceremony is over and the buttons show.
    bool waiting() const { return waiting_; }

    // The click handlers of the two buttons.
    void onCollect();
    void onBuy();

private:
    void showButtons();
    void paymentFinished(const PaymentOutcome& outcome);
    // Sends the window's analytics event with the action: "balancing_popup" whenever the
    // balancing bonus is not 0, else "bankrot_popup" when the bankrupt bonus is not 0.
    static void sendEvent(const char* action);
    static void startPayment(const std::shared_ptr<StorePackage>& package, std::weak_ptr<BalancingBonusController> window);

    std::shared_ptr<cButton> collect_;
    std::shared_ptr<BigPinkButtonWithTwoRows> buy_;
    std::shared_ptr<BalancingChakras> chakras_;
    std::shared_ptr<BalancingBonusInfoBlock> info_;
    bool waiting_ = false;
    bool closed_ = false;
};

}  // namespace zelvo
