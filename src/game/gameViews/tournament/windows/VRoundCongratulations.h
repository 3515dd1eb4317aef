#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "gameViews/PopupWindows/base/MediumNextWindowView.h"
#include "platform/canvas/GpuTextField.h"

namespace zelvo {

class BaseButton;
class LeaderList;

// The congratulations window of a top-three place: "CONGRATULATIONS!", "YOU WON 2nd PLACE IN THE
// TOURNAMENT", the tournament's top three and SHARE and OK. Its data: top_3, position (and
// what the controller reads). The corner button announces "close", OK "ok", SHARE "share".
class VRoundCongratulations : public MediumNextWindowView {
public:
    static constexpr const char* EVENT_ACTION_OK = "ok";
    static constexpr const char* EVENT_ACTION_SHARE = "share";
    static constexpr double WIDTH = 526;

    // "1st", "2nd", "3rd" for places 1 to 3; empty for any other.
    static std::string ordinal(std::int32_t position);
    // "YOU WON 2nd PLACE IN THE TOURNAMENT".
    static std::string placeLine(std::int32_t position);

    void dispose() override;

    const std::shared_ptr<platform::canvas::GpuTextField>& titleField() const { return _tfTitle; }
    const std::shared_ptr<platform::canvas::GpuTextField>& placeField() const { return _tfPlace; }
    const std::shared_ptr<LeaderList>& leaderList() const { return _list; }
    const std::shared_ptr<BaseButton>& shareButton() const { return _btnShare; }
    const std::shared_ptr<BaseButton>& okButton() const { return _btnOk; }

protected:
    void createComponents() override;

private:
    std::shared_ptr<platform::canvas::GpuTextField> _tfTitle;
    std::shared_ptr<platform::canvas::GpuTextField> _tfPlace;
    std::shared_ptr<LeaderList> _list;
    std::shared_ptr<BaseButton> _btnShare;
    std::shared_ptr<BaseButton> _btnOk;
};

}  // namespace zelvo
