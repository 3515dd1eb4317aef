#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/ChakraPanel/ChakraPanelView.h"
#include "platform/display/Point.h"
#include "utils/GameController.h"

namespace platform::display {
class DisplayObject;
}

namespace zelvo {

class AlradyOpenChackrasController;
class ChakraPanelModel;
class ChakraPopupsController;
class ChakraVO;
class InfoTextController;
class NextChackraController;

// The chakra panel left of the machine: the next chakra with its points ring, the caption, the
// column of opened chakras and the chakras' info popups. It also holds each spin's chakra stage:
// at the end of a spin the same chakra ends the stage at once (asking for fresh progress when the
// points changed); a new chakra opens the new-chakra window, empties the ring and asks for the
// new state, and the window ends the stage when the player leaves it.
class ChakraPanelController : public GameController {
public:
    // The panel's vertical centre line in the game view.
    static constexpr double sChakraPanelY = 335;

    // The one panel (set by initClass), or none.
    static std::shared_ptr<ChakraPanelController> chakraPanelController();

    ChakraPanelController() : mView(std::make_shared<ChakraPanelView>()) {}

    // Registers the panel and builds its column, next chakra, caption and popups (once).
    virtual void initClass();
    const std::shared_ptr<ChakraPanelView>& view() const { return mView; }

    // Asks the server for every chakra of the game.
    virtual void chackrasStartInformation();
    // The full refresh (after the login, the opened chakras and the new chakra's record).
    virtual void updateFromServer();
    // The ring's refresh, then the full refresh unless no chakra was open when the panel last
    // looked (after the login and the current chakra).
    virtual void updateZelvoFromServer();
    // The full refresh unless the remembered chakra id is 0.
    void checkForUpdateChackrasView();
    // The end-of-spin check.
    virtual void updateChackrasBeforeNewSpin();
    // The chakra's info popup with its top-left corner at the point of the panel.
    void newPopup(const std::shared_ptr<ChakraVO>& chakra, const platform::display::Point& point);
    // The info popup of the one panel, opened at `from`'s origin (taken in stage coordinates,
    // against the panel's) plus the offset.
    static void newPopupBeside(const std::shared_ptr<ChakraVO>& chakra, const platform::display::DisplayObject& from,
                               double dx, double dy);
    // Centres the panel on its line around the opened column's height.
    void returnReposition(double height);

    std::int32_t shownChakraId() const;
    std::int32_t shownZelvo() const;
    const std::shared_ptr<NextChackraController>& nextChackra() const { return mNext; }
    const std::shared_ptr<AlradyOpenChackrasController>& opened() const { return mOpened; }
    const std::shared_ptr<InfoTextController>& caption() const { return mCaption; }
    const std::shared_ptr<ChakraPopupsController>& popups() const { return mPopups; }

    void dispose() override;

private:
    std::shared_ptr<ChakraPanelView> mView;
    std::shared_ptr<ChakraPanelModel> mModel;
    std::shared_ptr<AlradyOpenChackrasController> mOpened;
    std::shared_ptr<NextChackraController> mNext;
    std::shared_ptr<InfoTextController> mCaption;
    std::shared_ptr<ChakraPopupsController> mPopups;
};

}  // namespace zelvo
