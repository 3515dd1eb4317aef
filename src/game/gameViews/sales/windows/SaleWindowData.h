#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/Point.h"
#include "platform/media/Bitmap.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

class BaseSale;

// What the sales layer hands a sale window when it opens one (the popup data).
struct SaleWindowData {
    // The turning background and the content picture; a bitmap wins over a registry entry.
    std::shared_ptr<const platform::media::Bitmap> background_image;
    std::shared_ptr<const platform::media::Bitmap> content_image;
    std::optional<TextureEntry> background;
    std::optional<TextureEntry> content;
    // The sale: its id and its package.
    std::shared_ptr<BaseSale> sale;
    // The seconds left, for the timed window (1000 when absent).
    std::optional<double> time_left;
    // Where the window shrinks to when it closes, in stage coordinates.
    std::optional<platform::display::Point> animate_point;
    // The BUY label ("BUY" when absent).
    std::optional<std::string> buy_button_title;
};

}  // namespace zelvo
