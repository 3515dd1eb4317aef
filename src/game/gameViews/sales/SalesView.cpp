/*
 * Drives the sale's icon, countdown and window from events: the model's ready event, countdown
 * ticks, popup closings and icon taps. onSaleReady builds the icon and countdown, then
 * showSaleWindow opens the window or leaves a listener on the popup manager that opens it later.
 * Closing the window brings the icon back, and a tap on the icon leads to showSaleWindow again.
 * Once ended_ is set, these paths stop at their guards. initClass has to run before the model
 * announces the sale, or the event is missed.
 */
#include "gameViews/sales/SalesView.h"

#include <algorithm>
#include <cmath>

#include "gameViews/GameMain.h"
#include "gameViews/PopupWindows/PopupWindowsController.h"
#include "gameViews/sales/SalesModel.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "gameViews/sales/windows/SaleWindowData.h"
#include "gameViews/sales/windows/SalesSimpleWindowController.h"
#include "platform/display/TouchEvent.h"
#include "ui/components/timers/TimerComponent.h"
#include "ui/components/touch/TouchInjector.h"
#include "utils/DebugTrace.h"
#include "utils/Facebook/events/SaleEvents.h"

namespace zelvo {

namespace pd = platform::display;

namespace {
// Looked up anew at each use and null while there is no game screen, so callers check the result.
std::shared_ptr<PopupWindowsController> popups() {
    const auto screen = GameMain::main();
    return screen ? screen->popupWindows() : nullptr;
}
}  // namespace

SalesView::SalesView(std::shared_ptr<SalesModel> model) : model_(model) {}

// Detaches what a view dropped without dispose() still listens to. After dispose() the ids are 0
// and the window is let go, so these checks fail.
SalesView::~SalesView() {
    if (auto model = model_.lock(); model && readyListener_) model->removeEventListener(readyListener_);
    if (auto manager = waitingOn_.lock(); manager && allClosedListener_) manager->removeEventListener(allClosedListener_);
    if (window_ && windowCloseListener_) window_->removeEventListener(windowCloseListener_);
}

void SalesView::initClass() {
    auto model = model_.lock();
    if (!model || readyListener_) return;
    // The model keeps this listener, so it holds the view weakly; a strong pointer would keep the
    // view alive for as long as the listener stays attached.
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    readyListener_ = model->addEventListener(SalesModel::SALE_READY, [weak](platform::core::Event& event) {
        auto self = std::static_pointer_cast<SalesView>(weak.lock());
        const auto* sale = event.dataAs<std::shared_ptr<BaseSale>>();
        if (self && !self->disposed_ && sale && *sale) self->onSaleReady(*sale);
    });
}

void SalesView::onSaleReady(const std::shared_ptr<BaseSale>& sale) {
    if (sale_) return;
    sale_ = sale;
    // Has to be false before the first window opens: onWindowClosed flips the flag instead of
    // setting it, so the first close turns it true and shows the icon.
    visible_ = false;
    iconContainer_ = std::make_shared<pd::Sprite>();
    iconContainer_->visible(false);
    touch_ = std::make_shared<TouchInjector>(iconContainer_);
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    touch_->addEventListener(TouchInjector::ON_UP, [weak](platform::core::Event& event) {
        auto self = std::static_pointer_cast<SalesView>(weak.lock());
        if (self && !self->disposed_) self->onIconTap(event);
    });
    const auto& icon = sale_->icon();
    if (icon) iconContainer_->addChild(icon);
    const double iconWidth = icon ? icon->width() : 0;

    // The sale is already active here, so 0 means no time limit. countdown_ then stays null, which
    // is how openWindow later recognises an untimed sale.
    if (sale_->time_left() > 0) {
        countdown_ = std::make_shared<TimerComponent>();
        countdown_->leftTime(sale_->time_left());
        countdown_->y(TIMER_OFFSET_Y);
        // Centres the label under the icon: an icon 120 wide with a label 80 wide would give x =
        // 20. A label wider than the icon gives a negative x and stands out on both sides.
        countdown_->x(std::round((iconWidth - TimerComponent::LABEL_WIDTH) / 2));
        countdown_->onUpdate([weak, iconWidth](double secondsLeft) {
            auto self = std::static_pointer_cast<SalesView>(weak.lock());
            if (!self || self->disposed_ || !self->countdown_) return;
            self->countdown_->x(std::round((iconWidth - TimerComponent::LABEL_WIDTH) / 2));
            self->onTick(secondsLeft);
        });
        iconContainer_->addChild(countdown_);
        countdown_->start();
    }
    addChild(iconContainer_);
    // Comes after the countdown is built, because openWindow chooses the window kind and its
    // remaining time by countdown_.
    showSaleWindow();
}

void SalesView::onTick(double secondsLeft) {
    if (secondsLeft > 0 || ended_) return;
    // Set before anything is closed, so nothing that runs during the closing can open the window
    // or show the icon again.
    ended_ = true;
    DebugTrace::write("sale: time ran out");
    // A window that still waits for the other popups is not opened any more.
    stopWaiting();
    if (window_) {
        // The local copy keeps the window alive after forgetWindow drops the member. With the
        // listener removed as well, close() does not come back through onWindowClosed.
        auto window = window_;
        forgetWindow();
        window->close();
    }
    visible_ = false;
    if (iconContainer_) iconContainer_->visible(false);
}

void SalesView::showSaleWindow() {
    // The waitingToShow() check prevents a second listener, whose id would overwrite the first and
    // leave that one attached.
    if (!sale_ || ended_ || window_ || waitingToShow()) return;
    const auto manager = popups();
    if (!manager) return;
    if (manager->popupOpen()) {
        waitingOn_ = manager;
        std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
        allClosedListener_ = manager->addEventListener(PopupWindowsController::EVENT_ALL_WINDOW_CLOSED, [weak] {
            auto self = std::static_pointer_cast<SalesView>(weak.lock());
            if (!self || self->disposed_) return;
            // Detached first so that one wait opens one window; otherwise a later notice that all
            // popups have closed could open it again when window_ is empty.
            self->stopWaiting();
            self->openWindow();
        });
        DebugTrace::write("sale: window waits for the other popups");
        return;
    }
    openWindow();
}

void SalesView::stopWaiting() {
    if (auto manager = waitingOn_.lock(); manager && allClosedListener_) manager->removeEventListener(allClosedListener_);
    // Cleared even if the manager is already gone, because waitingToShow() reads this id.
    allClosedListener_ = 0;
    waitingOn_.reset();
}

void SalesView::openWindow() {
    // Tested again because the popup listener may call this long after showSaleWindow made the
    // same checks.
    if (!sale_ || ended_ || window_) return;
    const auto manager = popups();
    if (!manager) return;
    SaleEvents event;
    event.setSaleID(sale_->id());
    event.setAction(SaleEvents::SHOW_WINDOW);
    event.exec(true);

    SaleWindowData data;
    data.background_image = sale_->background();
    data.content_image = sale_->image();
    data.sale = sale_;
    // A timed window takes its time from the running countdown, so it goes on from the value under
    // the icon.
    data.time_left = countdown_ ? countdown_->leftTime() : static_cast<double>(sale_->time_left());
    data.animate_point = animatePoint();
    // A timed sale opens the timed window (its time has not run out: the layer has not ended).
    const PopupKind& kind = countdown_ ? PopupWindowsController::SALES_WITH_TIME : PopupWindowsController::SALES;
    window_ = std::dynamic_pointer_cast<SalesSimpleWindowController>(manager->createPopub(kind, std::any(data)));
    // A null popup or one of another type leaves window_ empty, and no close listener is attached.
    if (!window_) return;
    std::weak_ptr<platform::core::EventDispatcher> weak = weak_from_this();
    windowCloseListener_ = window_->addEventListener(SalesSimpleWindowController::CLOSE, [weak] {
        auto self = std::static_pointer_cast<SalesView>(weak.lock());
        if (self && !self->disposed_) self->onWindowClosed();
    });
    DebugTrace::write(std::string("sale: window shown, ") + (countdown_ ? "timed" : "without a time limit"));
}

void SalesView::forgetWindow() {
    if (window_ && windowCloseListener_) window_->removeEventListener(windowCloseListener_);
    windowCloseListener_ = 0;
    window_.reset();
}

void SalesView::onWindowClosed() {
    forgetWindow();
    if (ended_) return;
    visible_ = !visible_;
    if (iconContainer_) iconContainer_->visible(visible_);
    DebugTrace::write("sale: icon shown");
}

void SalesView::onIconTap(const platform::core::Event& event) {
    if (!iconContainer_ || ended_ || !visible_) return;
    const auto* touchEvent = event.dataAs<pd::TouchEvent>();
    if (!touchEvent || !iconContainer_->stage()) return;
    const pd::Touch* touch = touchEvent->getTouch(iconContainer_.get(), pd::TouchPhase::ENDED);
    // The release must lie over the icon: a finger that slid off before lifting does nothing.
    if (!touch || !iconContainer_->hitTest(touch->getLocation(iconContainer_.get()), true)) return;
    // The flag was true on entry, so this hides the icon before the window is asked for.
    visible_ = !visible_;
    iconContainer_->visible(visible_);
    if (visible_) return;
    SaleEvents analytics;
    analytics.setSaleID(sale_ ? sale_->id() : 0);
    analytics.setAction(SaleEvents::CLICK_ICON);
    analytics.exec(true);
    DebugTrace::write("sale: icon tapped");
    showSaleWindow();
}

double SalesView::layerHeight() const {
    double height = 0;
    if (sale_ && sale_->icon()) height = sale_->icon()->height();
    // With an icon 80 high and a label 20 high the timer ends at 67 + 20 = 87, so the layer counts
    // as 87 high; without a countdown it would be 80.
    if (countdown_) height = std::max(height, TIMER_OFFSET_Y + TimerComponent::LABEL_HEIGHT);
    return height;
}

pd::Point SalesView::animatePoint() const { return localToGlobal(pd::Point{0, layerHeight()}); }

void SalesView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (auto model = model_.lock(); model && readyListener_) model->removeEventListener(readyListener_);
    readyListener_ = 0;
    stopWaiting();
    // An open window is let go here but not closed, unlike when the time runs out.
    forgetWindow();
    if (touch_) touch_->dispose();
    touch_.reset();
    if (countdown_) countdown_->dispose();
    countdown_.reset();
    // The sale keeps its icon; only the layer's hold on it goes.
    if (sale_ && sale_->icon()) sale_->icon()->removeFromParent();
    iconContainer_.reset();
    Sprite::dispose();
}

}  // namespace zelvo
