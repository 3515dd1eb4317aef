#pragma once

#include <string>

#include "gameViews/PopupWindows/base/BaseWindowController.h"

namespace zelvo {

// The good-points amulet award window, opened with {amulet} by the award's task at the end of a
// spin. Opening it puts the amulet on the player. "OK" and the close button close it, "Share"
// shares the award and closes it; every close runs the tasks "GOOD_ZELVO_AMULET_ACTIVATE" and
// "UPDATE_FRIEND_POSITION" and then announces "close".
class CongratulationsWindowController : public BaseWindowController {
public:
    CongratulationsWindowController() { popupType = SYSTEM_TYPE; }

    void close() override;

    // The Open Graph object of the award (the objects base, the good-points amulet's id and a
    // cache-buster).
    static std::string shareObject();

protected:
    std::shared_ptr<ProtoPopupView> createView() override;
    std::shared_ptr<BaseWindowModel> createModel() override;
    void setupEvents() override;
    void removeEvents() override;
    void onCloseHandler(platform::core::Event& event) override;

private:
    void onOk();
    void onShare();
    void share() const;

    platform::core::ListenerId okListener_ = 0;
    platform::core::ListenerId shareListener_ = 0;
    bool closed_ = false;
};

}  // namespace zelvo
