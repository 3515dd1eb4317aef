#pragma once

#include <memory>

#include "gameViews/PopupWindows/base/MediumWindowView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/core/Timer.h"

namespace zelvo {

class Amulet;
class IAmulet;
class SmallPinkButton;
class cButton;

// The award window: the medium frame with "Congratulations!", the description, the amulet with
// its name and a countdown renewed every second ("Expired" once its time is up), "Share"
// ("share") and "OK" ("ok"); the close button announces "close".
class CongratulationsWindowView : public MediumWindowView {
public:
    static constexpr const char* SHARE = "share";
    static constexpr const char* OK = "ok";
    static constexpr const char* HEADER = "Congratulations!";
    static constexpr const char* EXPIRED = "Expired";
    static constexpr std::int64_t TICK_MS = 1000;

    ~CongratulationsWindowView() override;

    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }
    const std::shared_ptr<Amulet>& amuletPicture() const { return amulet_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& amuletName() const { return name_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& countdown() const { return countdown_; }
    const std::shared_ptr<SmallPinkButton>& shareButton() const { return share_; }
    const std::shared_ptr<cButton>& okButton() const { return ok_; }
    const std::shared_ptr<SmallWindowCloseButton>& closeButton() const { return _btnClose; }
    bool counting() const { return timer_ != nullptr; }

    void dispose() override;

protected:
    void createComponents() override;

private:
    void tick();
    void stopTimer();
    // Centres a field that fits its text on the background.
    void centre(platform::canvas::GpuTextField& field) const;

    std::shared_ptr<IAmulet> amuletRecord_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
    std::shared_ptr<Amulet> amulet_;
    std::shared_ptr<platform::canvas::GpuTextField> name_;
    std::shared_ptr<platform::canvas::GpuTextField> countdown_;
    std::shared_ptr<SmallPinkButton> share_;
    std::shared_ptr<cButton> ok_;
    std::shared_ptr<platform::core::Timer> timer_;
};

}  // namespace zelvo
