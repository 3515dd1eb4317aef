/*
 * Draws the strip in a single pass over the record: the two horizontal lines first, then the
 * figures from left to right. Each item is filled before it is measured, because its width decides
 * where the separator and the next item go. Nothing here keeps the record, so later changes to it
 * don't reach the strip.
 */
#include "gameViews/tournament/windows/tournaments/live/InfoBlockComponent.h"

#include <string>

#include "gameViews/tournament/windows/tournaments/live/InfoItemComponent.h"
#include "utils/EmbdedGraphick/MainTextureUI.h"
#include "utils/helpers/TimeHelper.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// "5 min." with the unit at the smaller size.
std::string roundTimeValue(double seconds) {
    return TimeHelper::getTimeLeftByTemplate(seconds, "{time} <font size=\"17\">{sufix}</font>");
}

}  // namespace

void InfoBlockComponent::init(const pj::Json& source) {
    // Anything but an object is read as an empty record, which shows zeros instead of failing.
    const pj::Json record = source.is_object() ? source : pj::Json::object();
    for (const double y : {0.0, LINE_GAP}) {
        if (auto line = MainTextureUI::createImgByName(MainTextureUI::SCORE_LINE)) {
            line->width(WIDTH);
            line->y(y);
            line->touchable(false);
            addChild(line);
        }
    }
    struct Figure {
        const char* title;
        std::string value;
        std::uint32_t color;
        const TextureEntry* icon;
    };
    // The order of the rows is the order on screen. A null icon leaves the value at the item's
    // left edge.
    const Figure figures[] = {
        {"#players", std::to_string(pj::readInt(record, "count_user", 0)), WHITE, nullptr},
        {"Round time", roundTimeValue(pj::readNumber(record, "round_time", 0)), ORANGE, nullptr},
        {"Silver Jackpot", std::to_string(pj::readInt(record, "silver_jackpot", 0)), LIGHT_GREY, &MainTextureUI::GAME_SILVER_ICON},
        {"Zelvo Jackpot", std::to_string(pj::readInt(record, "zelvo_jackpot", 0)), DEEP_ORANGE, &MainTextureUI::GAME_ZELVOPOINT_ICON},
    };
    double x = 0;
    for (std::size_t i = 0; i < std::size(figures); ++i) {
        auto item = std::make_shared<InfoItemComponent>();
        item->init(figures[i].title, figures[i].value, figures[i].color, figures[i].icon);
        item->x(x);
        item->y(8);
        addChild(item);
        items_.push_back(item);
        // The width is known only after init has set the texts. An item 60 wide at x 0 ends at 60,
        // its separator stands at 70 and the next item starts at 82.
        const double right = x + item->width();
        // The last figure has nothing after it, so it gets no separator.
        if (i + 1 < std::size(figures)) {
            if (auto separator = MainTextureUI::createImgByName(MainTextureUI::SMALL_TOURNAMENTS_DELIMITR_VERTICAL)) {
                separator->height(50);
                separator->x(right + SEPARATOR_GAP);
                separator->y(8);
                separator->touchable(false);
                addChild(separator);
            }
        }
        x = right + ITEM_GAP;
    }
}

void InfoBlockComponent::dispose() {
    items_.clear();
    Sprite::dispose();
}

}  // namespace zelvo
