#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"
#include "platform/json/Json.h"

namespace zelvo {

class LeadersItem;
class RectangleDrawer;

// The "LEADERS" column of a live tournament item: the tournament's top three with medals and,
// when the player is not among them, a fourth row with his own place and points; his row is
// highlighted. It reads the item's live record (shared with the item's other blocks) and the
// player's running round, and draws its rows again whenever the live channel brings a new top
// three for its tournament ("change_top_3_tournament"), which it then keeps as the record's
// `top_3`. A record without a top three draws nothing until the first such update.
//
// The player's own row follows his running round only when that round is of this tournament;
// for any other tournament the block places him as when no round runs, so another tournament's
// places and points never show here.
class LeadersBlockComponent : public platform::display::Sprite {
public:
    using Json = platform::json::Json;

    static constexpr const char* CHANGE_TOP_3 = "change_top_3_tournament";
    static constexpr const char* TITLE = "LEADERS";
    static constexpr double WIDTH = 235;
    static constexpr double TITLE_HEIGHT = 55;
    static constexpr double TITLE_SIZE = 26;
    static constexpr std::uint32_t TITLE_COLOR = 0xC9A27A;
    static constexpr double CONTENT_Y = 50;
    static constexpr double LINE_X = 25;
    static constexpr double LINE_WIDTH = 200;
    // The panel reaches this far below the content (its offset and 10 px).
    static constexpr double PANEL_EXTRA = 60;
    static constexpr std::uint32_t PANEL_BORDER = 0x4A2A14;
    static constexpr double PANEL_ALPHA = 0.3;
    static constexpr int PANEL_ROUND = 6;
    // Rows 1 to 3 stand this far apart, the rows after them further.
    static constexpr double MEDAL_ROW_STEP = 57;
    static constexpr double ROW_STEP = 60;

    LeadersBlockComponent() = default;
    ~LeadersBlockComponent() override;

    // Keeps the record; draws the block when its `top_3` is a list with entries; follows the live
    // top three in every case (call once held by a shared_ptr).
    void init(std::shared_ptr<Json> source);

    bool drawn() const { return drawn_; }
    const std::shared_ptr<Json>& record() const { return record_; }
    const std::vector<std::shared_ptr<LeadersItem>>& rows() const { return rows_; }
    const std::shared_ptr<platform::canvas::GpuTextField>& title() const { return title_; }
    const std::shared_ptr<platform::display::Sprite>& content() const { return content_; }
    const std::shared_ptr<RectangleDrawer>& background() const { return background_; }
    bool listening() const { return liveListener_ != 0; }

    void dispose() override;

private:
    void draw();
    void renderRows();
    void drawBackground();
    void onTopThree(const Json& payload);
    void stopListening();
    void clearRows();

    std::shared_ptr<Json> record_;
    bool drawn_ = false;
    std::shared_ptr<platform::canvas::GpuTextField> title_;
    std::shared_ptr<platform::display::Sprite> content_;
    std::shared_ptr<RectangleDrawer> background_;
    std::vector<std::shared_ptr<LeadersItem>> rows_;
    std::weak_ptr<platform::core::EventDispatcher> liveSocket_;
    platform::core::ListenerId liveListener_ = 0;
};

}  // namespace zelvo
