#pragma once

#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

// The title of a tournament in the tournaments window: the cup at the left, the title in the
// headline font beside it, the live badge after the title and, under it, when the final result
// comes. Each step may be replaced by a subclass (the archive's title replaces the title, the
// description and the badge).
class TitleBlockComponent : public platform::display::Sprite {
public:
    static constexpr double TITLE_GAP = 5;
    // Where the title (with the live badge after it) must end: the leaders' column starts 425 px
    // right of the block.
    static constexpr double TITLE_RIGHT = 380;
    static constexpr double TITLE_HEIGHT = 40;
    static constexpr double DESCRIPTION_Y = 31;
    static constexpr double DESCRIPTION_WIDTH = 330;
    static constexpr const char* RESULT_TEXT = "Final result will be announced in ";

    // Keeps the record (an empty one when none is given) and builds the block.
    void init(std::shared_ptr<platform::json::Json> source);

    // With false takes the live badge away; with true puts one right of the title.
    virtual void updateLiveIcon(bool show = true);
    // Writes the result line again with `seconds` left.
    void updateTime(double seconds);

    // "Final result will be announced in " and the time left in red ("26hr.", "5min.", "45sec.").
    static std::string resultLine(double seconds);

    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<platform::display::Image>& iconLive() const { return iconLive_; }
    const std::shared_ptr<platform::display::Image>& iconCube() const { return iconCube_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& description() const { return description_; }

    void dispose() override;

protected:
    virtual void initComponent_Icon();
    virtual void initComponent_Title();
    virtual void initComponent_Description();
    // The x where the text right of the cup starts.
    double textX() const;

    std::shared_ptr<platform::json::Json> _source;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::display::Image> iconLive_;
    std::shared_ptr<platform::display::Image> iconCube_;
    std::shared_ptr<platform::canvas::GpuTextField> description_;
};

}  // namespace zelvo
