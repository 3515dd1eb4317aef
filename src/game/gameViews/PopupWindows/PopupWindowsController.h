#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "gameViews/PopupWindows/PopupKind.h"
#include "platform/core/EventDispatcher.h"
#include "utils/GameController.h"

namespace platform::display {
class Stage;
}

namespace zelvo {

class PopupWindowsModel;
class PopupWindowsView;
class ProtoPopupController;

// The popup manager of the game screen. It keeps the open popups as a stack (bottom first) with at
// most one open popup per kind, lays the dim directly under the topmost popup, closes the topmost
// popup on Escape (key code 27), hides the scrolling-text overlays while any popup is open and
// announces "all_window_closed" when the last one has gone.
class PopupWindowsController : public GameController {
public:
    static constexpr const char* EVENT_ALL_WINDOW_CLOSED = "all_window_closed";
    static constexpr unsigned ESCAPE_KEY = 27;

    // The popup kinds the manager names; other kinds are passed as `PopupKind::of<Class>()`.
    static const PopupKind& PAY_TABLE;
    static const PopupKind& DAILY_BONUS;
    static const PopupKind& WELCOME_BONUS;
    static const PopupKind& SCORES;
    static const PopupKind& CONFIRM_BY;
    static const PopupKind& NOT_ENOUGTH_SILVER;
    static const PopupKind& TO_UNLOCK_YOU_NEED;
    static const PopupKind& BALANCING_BONUS;
    static const PopupKind& STORES;
    static const PopupKind& SILVER_STORES;
    static const PopupKind& BUY_CONGRATULATION;
    static const PopupKind& BUY_X5_CONGRATULATION;
    static const PopupKind& BUY_SPINS_CONGRATULATION;
    static const PopupKind& NEW_CHAKRA;
    static const PopupKind& CONGRATULATIONS_AMULET;
    static const PopupKind& GIFT_RECEIVED;
    static const PopupKind& GIFT_SEND_AMULET;
    static const PopupKind& GIFT_SEND_SILVER;
    static const PopupKind& ERROR_POPUP;
    static const PopupKind& RUN_OUT_OF_COINS;
    static const PopupKind& CONFIRM_SEND_TALISMAN;
    static const PopupKind& LIKE_BECOME;
    static const PopupKind& LIKE_RECEIVED;
    static const PopupKind& INFO;
    static const PopupKind& SALES;
    static const PopupKind& SALES_WITH_TIME;

    PopupWindowsController();
    ~PopupWindowsController() override;

    // Makes the popup layer and the dim logic and listens for key releases on the stage.
    void initClass();
    const std::shared_ptr<PopupWindowsView>& view() const { return mView; }

    // Opens a popup of the kind with its data and returns it; when one of the kind is open,
    // returns that one and ignores the data.
    std::shared_ptr<ProtoPopupController> createPopub(const PopupKind& type, std::any obj = {});
    template <class T>
    std::shared_ptr<T> createPopub(std::any obj = {}) {
        return std::dynamic_pointer_cast<T>(createPopub(PopupKind::of<T>(), std::move(obj)));
    }
    // The lowest open popup of the kind (its class or a class derived from it), or none.
    std::shared_ptr<ProtoPopupController> checkExist(const PopupKind& type) const;
    // Removes a popup: out of the stack, overlays back when it was the last, freed, un-dimmed
    // (unless `afterAnimate`), "all_window_closed" when the stack is empty, and the current
    // player's talismans announced.
    void dellPopub(const std::shared_ptr<ProtoPopupController>& window, bool afterAnimate = false);
    // Removal after an animation that the popup runs itself: the dim goes at once, the popup stays
    // open until `animate` calls the completion it is given.
    void RemoveWindowByController(const std::shared_ptr<ProtoPopupController>& window,
                                  std::function<void(std::function<void()>)> animate);
    bool popupOpen() const { return !_windows.empty(); }
    // Places every open popup again.
    void reposition();
    // Removes every open popup from the bottom up, then frees the dim logic and the layer.
    void dispose() override;

    const std::vector<std::shared_ptr<ProtoPopupController>>& windows() const { return _windows; }
    const std::shared_ptr<PopupWindowsModel>& model() const { return mModel; }
    int counter() const { return _counter; }

private:
    void onKeyUp(unsigned keyCode);
    // The topmost open popup that is not being removed by an animation, or none.
    const ProtoPopupController* topmostStaying() const;
    bool beingRemoved(const ProtoPopupController* window) const;

    std::shared_ptr<PopupWindowsView> mView;
    std::shared_ptr<PopupWindowsModel> mModel;
    std::vector<std::shared_ptr<ProtoPopupController>> _windows;
    std::vector<const ProtoPopupController*> removing_;
    int _counter = 0;
    std::weak_ptr<platform::display::Stage> stage_;
    platform::core::ListenerId keyListener_ = 0;
    bool disposed_ = false;
};

}  // namespace zelvo
