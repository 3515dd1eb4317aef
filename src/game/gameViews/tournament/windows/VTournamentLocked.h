#pragma once

#include <any>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/MediumNextWindowView.h"
#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"

namespace zelvo {

class BaseButton;

// The locked-tournament window, all centred: the cube, "TOURNAMENT LOCKED", when the final
// results will be announced (the clock time, the date with the zone, the time left in red) and
// OK. The lines are written from the opener's {end_at, time_left}: with `time_left` alone the end
// is now plus the time left; with neither only the fixed words stand.
class VTournamentLocked : public MediumNextWindowView {
public:
    static constexpr const char* ANNOUNCED = "The final results will be announced at ";
    static constexpr double WIDTH = 526;

    void dispose() override;

    // The description's HTML text.
    static std::string descriptionText(const std::any& obj);

    const std::shared_ptr<platform::canvas::GpuTextField>& titleField() const { return _tfTitle; }
    const std::shared_ptr<platform::canvas::GpuTextField>& descriptionField() const { return _tfDescription; }
    const std::shared_ptr<BaseButton>& okButton() const { return _btnOk; }

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::display::Image> _cube;
    std::shared_ptr<platform::canvas::GpuTextField> _tfTitle;
    std::shared_ptr<platform::canvas::GpuTextField> _tfDescription;
    std::shared_ptr<BaseButton> _btnOk;
};

}  // namespace zelvo
