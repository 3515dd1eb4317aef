#pragma once

#include <cstdint>
#include <memory>

#include "gameViews/StageFriendList/components/Notification/NotificationInterface.h"
#include "gameViews/StageFriendList/components/Notification/NotificationProto.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
}

namespace zelvo {

class ExternalResourceImage;

// The notice of another player's new chakra: "NEW Chakra" beside the chakra's icon. The icon
// comes with `chakra`, which looks the chakra up among all chakra definitions, shows its icon
// picture at 60 x 60 and colours the text; an id without a definition shows no icon, and the text
// keeps its colour.
class ChakraNotification : public NotificationProto, public NotificationInterface {
public:
    static constexpr const char* TEXT = "NEW\nChakra";
    static constexpr double ICON_SIZE = 60;
    static constexpr double TEXT_WIDTH = 50;
    static constexpr double TEXT_HEIGHT = 40;
    // How far the text reaches over the icon's right edge, and how far below its top it stands.
    static constexpr double TEXT_OVERLAP = 5;
    static constexpr double TEXT_DROP = 15;

    ChakraNotification();

    void initClass(const platform::json::Json& settings) override;
    void createBack() override;
    void createIcon() override;
    void createText() override;

    // Shows the icon of that chakra in the bubble (in place of one shown before).
    void chakra(std::int32_t chakra_id);

    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& back() const { return back_; }
    // The chakra's picture; none until `chakra` found a definition.
    const std::shared_ptr<ExternalResourceImage>& icon() const { return icon_; }

    void dispose() override;

private:
    void layout();

    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<ExternalResourceImage> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
