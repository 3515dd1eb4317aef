#pragma once

#include <any>
#include <memory>
#include <optional>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/display/Point.h"

namespace zelvo {

class AnimatedWindowView;
class BaseSale;
class SalesSimpleWindowModel;
struct PaymentOutcome;

// The sale window without a time limit (popup kind SALES), opened only by the sales layer with a
// `SaleWindowData`. BUY pays for the sale's package through the payment entry; a completed
// purchase closes the window, any other outcome enables BUY again. The close button sends the
// analytics "close_window" and closes it. Escape does not close it (the popup manager spares it).
//
// Closing always shrinks the window: the manager takes the dim away at once and the window
// moves its top-left corner to `animate_point` while scaling to 0 over 10 display frames; once
// the manager has removed it, the controller dispatches "close". An outcome that arrives after
// the window has gone touches nothing of it.
class SalesSimpleWindowController : public ProtoPopupController {
public:
    static constexpr int CLOSE_FRAMES = 10;

    void initClass(const std::any& obj = {}) override;
    // The shrink, then the removal, then "close"; a second call does nothing.
    void close() override;
    void dispose() override;

    std::shared_ptr<AnimatedWindowView> windowView() const;
    std::shared_ptr<SalesSimpleWindowModel> windowModel() const;
    const std::shared_ptr<BaseSale>& sale() const;
    bool closing() const { return closing_; }
    bool buying() const { return buying_; }

protected:
    virtual std::shared_ptr<SalesSimpleWindowModel> createModel();
    virtual std::shared_ptr<AnimatedWindowView> createView();
    virtual void setupEvents();
    virtual void removeEvents();

private:
    void onBuy();
    void onClose();
    void paymentFinished(const PaymentOutcome& outcome);
    void shrink(std::function<void()> done);

    std::optional<platform::display::Point> animatePoint_;
    platform::core::ListenerId closeListener_ = 0;
    platform::core::ListenerId buyListener_ = 0;
    bool closing_ = false;
    bool buying_ = false;
};

}  // namespace zelvo
