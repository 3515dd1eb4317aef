#pragma once

#include <any>
#include <memory>

#include "gameViews/PopupWindows/ProtoPopup/ProtoPopupController.h"

namespace zelvo {

class Quote;
class ReelOoosh;
class ReelsController;
class ZelvoReelBack;
class ZelvoReelModel;
class ZelvoReelView;
class ZelvoReelWinIfomation;

// The bonus wheel window. Built on the popup triad but outside the popup manager: it lives in
// the bonus layer, has no id, takes no Escape and announces no "close". It shows the wheels
// turning until "O-O-Osh" is pressed, then the win of MainServerVars::zelvoReel; OK or Share
// closes it through the game screen.
class ZelvoReelController : public ProtoPopupController {
public:
    ZelvoReelController();
    ~ZelvoReelController() override;

    // Makes the view and the model, then the frame, the wheels, the O-O-Osh panel, the win panel
    // (hidden) and the quote; the window shows, placed and with the wheels turning, once the win
    // panel is in. `params` is kept and not read.
    void initClass(const std::any& params = {}) override;
    void reelsStartMove();
    // Both wheels stand: the win cue plays and the win panel takes the O-O-Osh panel's place.
    void reelArStay();
    // The model's hide: the music back to 100, then the close.
    void hide();
    // Through the game screen: the bonus layer closes the window, then the spin hears of it.
    void close() override;
    // Does nothing.
    void share() {}

    const std::shared_ptr<ReelsController>& reels() const { return reels_; }
    const std::shared_ptr<ReelOoosh>& ooosh() const { return ooosh_; }
    const std::shared_ptr<ZelvoReelWinIfomation>& winInformation() const { return win_; }
    const std::shared_ptr<Quote>& quote() const { return quote_; }

    // Frees the frame, the wheels and the two panels, then the view and the model.
    void dispose() override;

private:
    void stopReel();

    std::any params_;
    std::shared_ptr<ZelvoReelBack> back_;
    std::shared_ptr<ReelsController> reels_;
    std::shared_ptr<ReelOoosh> ooosh_;
    std::shared_ptr<ZelvoReelWinIfomation> win_;
    std::shared_ptr<Quote> quote_;
};

}  // namespace zelvo
