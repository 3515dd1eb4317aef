#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/assets/GameAssets.h"
#include "gameViews/ViewController.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Runtime.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/Tween.h"

namespace zelvo {

class TournamentVO;
class RectangleDrawer;

// The full-screen overlay that opens every tournament round: the tournament cube, the round's
// length and a "Getting ready" line over the tournament background. `show` has the two tournament
// atlases loaded, opens the hub's gate, switches the tournament skin on (not for a repeat round)
// and plays 3, 2, 1, START with its sounds before fading away. While a join request is on its way
// the same texts show without loading anything (the waiting form). It takes no touches.
//
// Timeline from the moment the atlases are in: 0 s skin on, 4 s the texts fade out over 1 s, 5 s
// the music ducked with "321_03" and "3", 6 s "2", 7 s "1" with "tournament_intro_01", 8 s "START",
// the overlay gone when the zoom of the "1" has ended and the background has faded (about 8.7 s),
// the music back 3 s later.
//
// An atlas that cannot be had hides the overlay at once, logs the failure, leaves the gate closed
// and opens the server-error window.
class RoundLoader : public ViewController {
public:
    static constexpr const char* DESCRIPTION = "Earn as much as possible zelvo points\n during Round time ({time} {sufix})";
    static constexpr const char* GETTING_READY = "Getting ready";
    static constexpr const char* START = "START";
    static constexpr const char* BUTTONS_ATLAS = "tournament_buttons_v003";
    static constexpr const char* SMALL_ATLAS = "tournaments_small_v002";
    static constexpr std::uint32_t PALE_GOLD = 0xF5DFA4;
    static constexpr std::uint32_t DARK_BROWN = 0x4A2410;
    static constexpr int COUNTER_AT_REST = 4;

    using AssetsAnswer = std::function<void(const GameAssets::AdditionalAssets&)>;

    ~RoundLoader() override;

    // Builds the hidden overlay: background, content group and cube.
    void init();
    virtual void initClass();

    // Shows the overlay for the record and loads the atlases; once they are in, `hide` starts the
    // countdown.
    void show(const std::shared_ptr<TournamentVO>& vo, bool isRepeat = false);
    // The waiting form: 1 shows the texts for `round_time`, 0 hides them and the overlay.
    void SetAlphaWithoutLoading(int value = 0, double round_time = 0);
    // Switches the skin on (not on a repeat) and starts the countdown.
    void hide(bool isRepeat = false);

    void dispose() override;

    // What the overlay shows, for the screen's tests.
    const std::shared_ptr<TournamentVO>& tournament() const { return tournament_; }
    const std::shared_ptr<platform::display::Sprite>& contentGroup() const { return content_; }
    const std::shared_ptr<platform::display::Image>& background() const { return background_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionText() const { return description_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& readyText() const { return ready_; }
    // The count ("3", "2", "1", "START") shown last, while it is on screen.
    std::shared_ptr<platform::canvas::GpuTextField> countText() const { return count_.lock(); }
    int counter() const { return counter_; }

protected:
    // Asks the asset keeper for the tournament atlases.
    virtual void loadAtlases(AssetsAnswer answer);

private:
    void buildTexts(double roundTime);
    void removeTexts();
    void onAtlases(const GameAssets::AdditionalAssets& answer, bool isRepeat);
    void failedLoad(const GameAssets::AdditionalAssets& answer);
    void countdownStep();
    void showCount(const std::string& text);
    void finish();
    void cancelWaits();
    double overlayWidth() const;
    double overlayHeight() const;
    std::weak_ptr<RoundLoader> weakSelf();

    std::shared_ptr<platform::display::Image> background_;
    std::shared_ptr<platform::display::Sprite> content_;
    std::shared_ptr<platform::display::Image> cube_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<RectangleDrawer> divider_;
    std::shared_ptr<platform::canvas::GpuTextField> ready_;
    std::weak_ptr<platform::canvas::GpuTextField> count_;
    std::shared_ptr<platform::display::Tween> readyTween_;
    std::shared_ptr<TournamentVO> tournament_;
    int counter_ = COUNTER_AT_REST;
    bool finishing_ = false;
    // Bumped by every show and dispose: an answer of the loader for an earlier show is dropped.
    int generation_ = 0;
    platform::core::TimeoutHandle fadeWait_;
    platform::core::TimeoutHandle countWait_;
    platform::core::TimeoutHandle stepWait_;
    platform::core::TimeoutHandle musicWait_;
};

}  // namespace zelvo
