#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Sprite.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class AnimatedButton;
class RedLabel;
class StorePackage;
class cButton;

// The state of an amulet the player owns: the owned badge, a count badge from two copies on,
// "Send to friend", and the worn mark (an on and an off state button) with "Selected" under it.
// The marks do not change on a press: the press asks the server to switch the amulet on or off,
// and `checkActivate` (run by the store when the worn amulet changed) shows what the player now
// wears, with the column's highlight while it is worn and the sound `switch_amulet` when the mark
// turns on.
class AmuletStateOwned : public platform::display::Sprite {
public:
    static constexpr const char* SEND_TO_FRIEND = "Send to friend";
    static constexpr const char* SELECTED = "Selected";
    static constexpr const char* SMALL_ATLAS = "small_320";

    void initClass(const std::shared_ptr<StorePackage>& package,
                   const std::shared_ptr<platform::display::Sprite>& highlightLayer);

    // Re-checks the worn mark against the amulet the player wears.
    void checkActivate();
    // Whether the player wears this amulet (as last checked).
    bool worn() const { return worn_; }
    std::int32_t amuletId() const { return amuletId_; }

    const std::shared_ptr<platform::display::Image>& ownedBadge() const { return owned_; }
    const std::shared_ptr<RedLabel>& countBadge() const { return count_; }
    const std::shared_ptr<AnimatedButton>& sendButton() const { return send_; }
    const std::shared_ptr<cButton>& markOn() const { return on_; }
    const std::shared_ptr<cButton>& markOff() const { return off_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& selectedText() const { return selected_; }
    const std::shared_ptr<platform::display::Image>& highlight() const { return highlight_; }

    // The presses.
    void ButtonOnClick();
    void ButtonOffClick();
    void sendToFriend();

    void dispose() override;

protected:
    virtual void createOwned();
    virtual void createNumbers();
    virtual void createButtonSrnd();
    virtual void createCheckBox();
    // Whether the player wears this amulet now.
    bool isWorn() const;
    void showMarks();

    std::shared_ptr<StorePackage> package_;
    std::int32_t amuletId_ = -1;

private:
    std::shared_ptr<platform::display::Sprite> highlightLayer_;
    std::shared_ptr<platform::display::Image> highlight_;
    std::shared_ptr<platform::display::Image> owned_;
    std::shared_ptr<RedLabel> count_;
    std::shared_ptr<AnimatedButton> send_;
    std::shared_ptr<cButton> on_;
    std::shared_ptr<cButton> off_;
    std::shared_ptr<platform::canvas::GpuTextField> selected_;
    bool worn_ = false;
};

}  // namespace zelvo
