#pragma once

#include <memory>

#include "utils/GameController.h"

namespace zelvo {

class BottomRightPanelModel;
class BottomRightPanelView;
class ButtonMusicOff;
class ButtonMusicOn;
class ButtonSoundOff;
class ButtonSoundOn;

// The bottom-right corner panel with the player's sound and music switches (see
// `BottomRightPanelModel`).
class BottomRightPanelController : public GameController {
public:
    BottomRightPanelController();
    ~BottomRightPanelController() override;

    // Makes the view and the model, then the music switch's buttons ("on", then "off") and the
    // sound switch's ("on", then "off"), each placed by the view and followed by the model.
    void initClass();

    // None before `initClass`.
    const std::shared_ptr<BottomRightPanelView>& view() const { return view_; }
    const std::shared_ptr<BottomRightPanelModel>& model() const { return model_; }

    const std::shared_ptr<ButtonSoundOn>& buttonSoundOn() const { return soundOn_; }
    const std::shared_ptr<ButtonSoundOff>& buttonSoundOff() const { return soundOff_; }
    const std::shared_ptr<ButtonMusicOn>& buttonMusicOn() const { return musicOn_; }
    const std::shared_ptr<ButtonMusicOff>& buttonMusicOff() const { return musicOff_; }

    // Frees the buttons, the model's listeners and the view.
    void dispose() override;

private:
    std::shared_ptr<BottomRightPanelView> view_;
    std::shared_ptr<BottomRightPanelModel> model_;
    std::shared_ptr<ButtonSoundOn> soundOn_;
    std::shared_ptr<ButtonSoundOff> soundOff_;
    std::shared_ptr<ButtonMusicOn> musicOn_;
    std::shared_ptr<ButtonMusicOff> musicOff_;
};

}  // namespace zelvo
