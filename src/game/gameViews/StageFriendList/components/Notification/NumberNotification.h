#pragma once

#include <memory>
#include <string>

#include "gameViews/StageFriendList/components/Notification/NotificationInterface.h"
#include "gameViews/StageFriendList/components/Notification/NotificationProto.h"
#include "utils/globals/TextStyle.h"

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class Image;
class MovieClip;
}  // namespace platform::display

namespace zelvo {

// The notices that show a number beside an animated icon (the silver and the bonus-wheel
// bubbles): a background of the turn, the icon played at 20 frames per second for as long as the
// bubble lives, and the number 2 px right of it. The pair is laid out once, with the placeholder
// "23", centred on the background; the number written later keeps the icon's place and grows to
// the right.
class NumberNotification : public NotificationProto, public NotificationInterface {
public:
    static constexpr double ICON_FPS = 20;
    static constexpr double TEXT_GAP = 2;
    static constexpr const char* PLACEHOLDER = "23";

    // Which icon and text the kind shows.
    struct Look {
        const char* sheet;         // the built-in sprite sheet
        const char* frames;        // the prefix of its frames
        const TextStyle* style;    // the number's style
        bool iconCentredVertically;
    };

    ~NumberNotification() override;

    void initClass(const platform::json::Json& settings) override;
    void createBack() override;
    void createIcon() override;
    void createText() override;

    // The number; its owner writes the amount into it.
    const std::shared_ptr<platform::canvas::GpuTextField>& text() const { return text_; }
    const std::shared_ptr<platform::display::Image>& back() const { return back_; }
    // The animated icon; none when the sheet cannot be read.
    const std::shared_ptr<platform::display::MovieClip>& icon() const { return icon_; }

    void dispose() override;

protected:
    explicit NumberNotification(Look look) : look_(look) {}

private:
    void layout();

    Look look_;
    std::shared_ptr<platform::display::Image> back_;
    std::shared_ptr<platform::display::MovieClip> icon_;
    std::shared_ptr<platform::canvas::GpuTextField> text_;
};

}  // namespace zelvo
