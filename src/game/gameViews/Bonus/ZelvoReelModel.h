#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupModel.h"

namespace zelvo {

class ZelvoReelController;

// The bonus wheel window's model: the big window's size, the music ducked to 25 and the wheels
// started when the window shows, the music back at 100 when it is hidden; its close goes straight
// to the controller.
class ZelvoReelModel : public ProtoPopupModel {
public:
    ZelvoReelModel();

    void controller(const std::shared_ptr<ZelvoReelController>& controller) { controller_ = controller; }
    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    // The music "zelvo_cue" back to controlled volume 100, then the close.
    void hide();

    void dispose() override;

protected:
    void afterShow() override;

private:
    std::weak_ptr<ZelvoReelController> controller_;
};

}  // namespace zelvo
