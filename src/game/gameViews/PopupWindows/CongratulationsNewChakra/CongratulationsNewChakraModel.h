#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

// The new-chakra window's model: the big window's placement; the close button of its view
// closes the window.
class CongratulationsNewChakraModel : public ProtoPopupModel {
public:
    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    void dispose() override;

private:
    std::weak_ptr<ProtoPopupView> closeSource_;
    platform::core::ListenerId closeListener_ = 0;
};

}  // namespace zelvo
