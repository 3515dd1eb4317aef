#pragma once

#include <any>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class ProtoPopupView;

// A popup built by a fixed template: view, model, model set-up, view set-up, events, the base
// set-up, then `loaded()`. Subclasses supply the view and override the steps they need.
class BaseWindowController : public ProtoPopupController {
public:
    void initClass(const std::any& data = {}) override;
    void dispose() override;

protected:
    // The window's view; the base has none, every subclass supplies its own.
    virtual std::shared_ptr<ProtoPopupView> createView() { return nullptr; }
    virtual std::shared_ptr<BaseWindowModel> createModel() { return std::make_shared<BaseWindowModel>(); }
    virtual void initModel(const std::any& data);
    virtual void initView();
    virtual void setupEvents();
    virtual void removeEvents();
    virtual void onCloseHandler(platform::core::Event& event);

    std::shared_ptr<BaseWindowModel> windowModel() const { return std::static_pointer_cast<BaseWindowModel>(mModel); }

private:
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
