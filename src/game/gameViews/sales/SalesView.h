#pragma once

#include <memory>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class BaseSale;
class PopupWindowsController;
class SalesModel;
class SalesSimpleWindowController;
class TimerComponent;
class TouchInjector;

// The sales layer at the bottom left of the game screen. Once its model's sale is ready it takes
// turns between the sale window and the sale icon: the window opens by itself as soon as no other
// popup is open; closing it shrinks it into the icon, which shows again; tapping the icon opens
// the window again. A timed sale shows its countdown under the icon; when the time runs out an
// open window closes (shrinking), the icon goes for good, and a window that was still waiting
// for the other popups is never opened.
class SalesView : public platform::display::Sprite {
public:
    // The countdown stands this far below the icon's top edge.
    static constexpr double TIMER_OFFSET_Y = 67;

    explicit SalesView(std::shared_ptr<SalesModel> model);
    ~SalesView() override;

    // Starts listening for the model's "sale_ready".
    void initClass();

    const std::shared_ptr<BaseSale>& sale() const { return sale_; }
    // Whether the icon shows (the container's visibility follows it).
    bool iconVisible() const { return visible_; }
    const std::shared_ptr<platform::display::Sprite>& iconContainer() const { return iconContainer_; }
    const std::shared_ptr<TimerComponent>& countdown() const { return countdown_; }
    // The open sale window, or none.
    const std::shared_ptr<SalesSimpleWindowController>& window() const { return window_; }
    // Whether the window waits for the other popups to close.
    bool waitingToShow() const { return allClosedListener_ != 0; }
    // The timed sale's time has run out: neither window nor icon shows again.
    bool ended() const { return ended_; }
    // Where the window shrinks to: the layer's left edge, one layer-height below its top, on the stage.
    platform::display::Point animatePoint() const;

    void dispose() override;

private:
    void onSaleReady(const std::shared_ptr<BaseSale>& sale);
    void showSaleWindow();
    void openWindow();
    void onWindowClosed();
    void onIconTap(const platform::core::Event& event);
    void onTick(double secondsLeft);
    void stopWaiting();
    void forgetWindow();
    double layerHeight() const;

    std::weak_ptr<SalesModel> model_;
    platform::core::ListenerId readyListener_ = 0;
    std::shared_ptr<BaseSale> sale_;
    bool visible_ = true;
    bool ended_ = false;
    std::shared_ptr<SalesSimpleWindowController> window_;
    platform::core::ListenerId windowCloseListener_ = 0;
    std::shared_ptr<TimerComponent> countdown_;
    std::shared_ptr<platform::display::Sprite> iconContainer_;
    std::shared_ptr<TouchInjector> touch_;
    std::weak_ptr<PopupWindowsController> waitingOn_;
    platform::core::ListenerId allClosedListener_ = 0;
    bool disposed_ = false;
};

}  // namespace zelvo
