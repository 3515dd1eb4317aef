#pragma once

#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

class CongratulationsNewChakraView;
class GlobalChackra;

// The new-chakra window (popup kind NEW_CHAKRA, opened with {"id": chakra id}): it asks the
// server for the chakra's record and, when it comes, congratulates the player with the chakra's
// picture, name and description, the extra free spins and the amulets it unlocks, and the Share
// and OK buttons. It is the last step of the spin that reached the chakra: however it is left
// (OK, Share, its close button or Escape) it ends the spin's chakra stage exactly once, before it
// announces "close". Its close button is there from the start, so that a record that never comes
// does not hold the spin on a touch screen; a record that comes after the window has gone is not
// shown.
class CongratulationsNewChakraController : public ProtoPopupController {
public:
    // The open new-chakra window, or none while no such window is open.
    static std::shared_ptr<CongratulationsNewChakraController> newChakra();
    // The window that has opened (none once it has closed).
    static void newChakra(const std::shared_ptr<CongratulationsNewChakraController>& window);

    void initClass(const std::any& obj = {}) override;
    // Fills the window with the chakra just reached, shows it and plays "new_chakra".
    virtual void responseFromServer(const std::shared_ptr<GlobalChackra>& chakra);
    // Ends the chakra stage (once), then the base close.
    void close() override;
    void dispose() override;

    const std::shared_ptr<GlobalChackra>& chackraInfo() const { return mChackraInfo; }
    std::shared_ptr<CongratulationsNewChakraView> windowView() const;
    bool chakraStageEnded() const { return stageEnded_; }

private:
    void okClick();
    void shareClick();
    void endChakraStage();

    std::shared_ptr<GlobalChackra> mChackraInfo;
    bool stageEnded_ = false;
    platform::core::ListenerId shareListener_ = 0;
    platform::core::ListenerId okListener_ = 0;
};

}  // namespace zelvo
