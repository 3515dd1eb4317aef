/*
 * Stores the data object before the base set-up runs, so it can already be read there, and holds a
 * one-slot callback for afterShow.
 */
#include "gameViews/PopupWindows/base/BaseWindowModel.h"

namespace zelvo {

void BaseWindowModel::initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj) {
    _data = obj;
    ProtoPopupModel::initClass(view, obj);
}

void BaseWindowModel::afterShow() {
    if (_afterShowedCb) {
        // Calling a copy lets the callback replace or clear the stored one, for instance by
        // disposing the window, without destroying the function that is running.
        auto cb = _afterShowedCb;
        cb();
    }
}

void BaseWindowModel::dispose() {
    _afterShowedCb = nullptr;
    ProtoPopupModel::dispose();
}

}  // namespace zelvo
