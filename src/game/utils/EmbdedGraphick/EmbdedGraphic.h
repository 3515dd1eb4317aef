#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/BitmapData.h"

namespace zelvo {

// The pictures built into the app: files of the application directory's "embedded/" folder,
// read once each and kept for the run.
class EmbdedGraphic {
public:
    // The game screen's main background.
    static constexpr const char* MAIN_BACK = "sMainBack";

    // A new bitmap of the built-in picture of that name (each call decodes a new one); none,
    // with a debug line, for a name that names no built-in picture or a file that cannot be read.
    std::shared_ptr<platform::canvas::BitmapData> bitmap(const std::string& name) const;

    // The bytes of a file of the "embedded/" folder, read on first use and kept; none (and
    // nothing kept) when it cannot be read.
    static const std::vector<std::uint8_t>* embeddedFile(const std::string& file);
    // A file of the folder decoded as a picture; none, with a debug line, when it cannot be.
    static std::optional<platform::canvas::BitmapData> embeddedPicture(const std::string& file);

private:
    // The background's file.
    static constexpr const char* sMainBack = "embedded/game_main_bg.png";
};

}  // namespace zelvo
