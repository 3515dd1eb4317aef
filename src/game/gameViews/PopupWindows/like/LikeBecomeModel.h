#pragma once

#include <any>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"
#include "platform/json/Json.h"

namespace zelvo {

// The become-a-fan window's model: a medium window (317 by 342) whose view data is the opening
// record with the two-line `title` and `description`.
class LikeBecomeModel : public ProtoPopupModel {
public:
    static constexpr int WINDOW_WIDTH = 317;
    static constexpr int WINDOW_HEIGHT = 342;

    LikeBecomeModel();

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    const platform::json::Json& getViewDataObject() const { return data_; }

private:
    platform::json::Json data_ = platform::json::Json::object();
};

}  // namespace zelvo
