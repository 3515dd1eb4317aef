#pragma once

#include <any>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "utils/GameController.h"

namespace zelvo {

class PopupWindowsController;
class ProtoPopupModel;
class ProtoPopupView;

// The base of every popup controller (a popup kind is a class derived from it). The popup manager
// constructs it and calls `initClass(obj)`, which builds the view and the model and places the
// view; `close()` announces "close" and asks the manager to remove the popup; `dispose()` frees
// the view and the model.
class ProtoPopupController : public GameController {
public:
    static constexpr const char* CLOSE = "close";
    static constexpr int ALL_TYPE = 1;
    static constexpr int SYSTEM_TYPE = 2;
    static constexpr int INFO_TYPE = 3;
    // The outer size of the big window with its shadow.
    static constexpr int sWidth = 910;
    static constexpr int sHeight = 731;

    ~ProtoPopupController() override;

    const std::shared_ptr<ProtoPopupView>& view() const { return mView; }
    const std::shared_ptr<ProtoPopupModel>& model() const { return mModel; }

    int id = 0;
    int popupType = ALL_TYPE;
    std::string popupName;

    // The base only makes the model's `closePopup` this controller's `close` (when the model
    // exists); subclasses build the popup and call it in the middle.
    virtual void initClass(const std::any& obj = {});
    // Dispatches "close", then asks the manager that opened the popup (else the game screen's) to
    // remove it.
    virtual void close();
    // Places the popup again.
    virtual void reposition();
    // Takes the view out of the popup layer and frees it with its children, frees the model and
    // forgets both. Runs once; later calls do nothing.
    void dispose() override;
    bool disposed() const { return disposed_; }

    // The manager that holds the popup (set when it opens it).
    void manager(const std::shared_ptr<PopupWindowsController>& manager) { manager_ = manager; }

protected:
    // Asks the manager that opened the popup (else the game screen's) to remove it.
    void removeFromManager();
    // The manager that opened the popup, else the game screen's (none on an empty screen).
    std::shared_ptr<PopupWindowsController> popupManager() const;

    std::shared_ptr<ProtoPopupView> mView;
    std::shared_ptr<ProtoPopupModel> mModel;

    // This controller as a shared pointer of its own class (it is always made by make_shared).
    template <class T>
    std::shared_ptr<T> selfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }
    // A weak reference for callbacks that may arrive after the popup is gone.
    template <class T>
    std::weak_ptr<T> weakAs() {
        return selfAs<T>();
    }

private:
    std::weak_ptr<PopupWindowsController> manager_;
    bool disposed_ = false;
};

}  // namespace zelvo
