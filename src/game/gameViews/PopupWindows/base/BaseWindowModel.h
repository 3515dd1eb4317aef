#pragma once

#include <any>
#include <functional>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "gameViews/PopupWindows/base/IWindowModel.h"

namespace zelvo {

// The model of a window whose content is built after it has been placed: it keeps the data object
// and calls `afterShowedCb` once the window stands.
class BaseWindowModel : public ProtoPopupModel, public IWindowModel {
public:
    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override { return _data; }

    const std::function<void()>& afterShowedCb() const { return _afterShowedCb; }
    void afterShowedCb(std::function<void()> cb) { _afterShowedCb = std::move(cb); }

    void dispose() override;

protected:
    void afterShow() override;

    std::any _data;

private:
    std::function<void()> _afterShowedCb;
};

}  // namespace zelvo
