#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/display/TextureAtlas.h"

namespace zelvo {

// The three small sprite sheets built into the app, each a picture and its XML frame list in the
// application directory's "embedded/" folder: the hourglass ("sandwatch", frames
// "people_sandwatch_"), the silver coins ("silverCoins", "silver_coins_") and the small bonus-wheel
// icon ("reel", "zelvo_reel_icon_small_f01_"). Atlases are built once per name and kept for the
// run: clips that show their frames must not dispose of them.
class EmbdedMovie {
public:
    static constexpr const char* SandwatchTexture = "embedded/people_sandwatch.png";
    static constexpr const char* SandwatchXML = "embedded/people_sandwatch.xml";
    static constexpr const char* SilverCoinsTexture = "embedded/silver_coins.png";
    static constexpr const char* SilverCoinsXML = "embedded/silver_coins.xml";
    static constexpr const char* ZelvoReeIconSmallTexture = "embedded/zelvo_reel_icon_small.png";
    static constexpr const char* ZelvoReeIconSmallXML = "embedded/zelvo_reel_icon_small.xml";

    // The atlas of that name, built on the first request and cached under it; any name other
    // than the three builds (and keeps under that name) a further sandwatch atlas. None, with a
    // debug line and nothing cached, when the sheet's files cannot be read.
    static std::shared_ptr<platform::display::TextureAtlas> getTexture(const std::string& name);

    // Each builds a new atlas from its sheet's files (none when they cannot be read).
    std::shared_ptr<platform::display::TextureAtlas> sandwatch() const;
    std::shared_ptr<platform::display::TextureAtlas> silverCoins() const;
    std::shared_ptr<platform::display::TextureAtlas> zelvoReelIconSmall() const;

private:
    static std::shared_ptr<platform::display::TextureAtlas> build(const char* picture, const char* description);
    static std::map<std::string, std::shared_ptr<platform::display::TextureAtlas>>& atlases();
};

}  // namespace zelvo
