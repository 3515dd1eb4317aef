/*
 * Defines the picture catalogue and the factories that turn its entries into display objects. The
 * .inc list is expanded here twice with different macros, once into the entries and once into the
 * table of keys, so both stay in step. Each factory translates the entry's logical atlas id with
 * getAtlasName and passes the file name and frame name to GameAssets.
 */
#include "utils/EmbdedGraphick/MainTextureUI.h"

#include <cstdio>
#include <stdexcept>

#include "core/assets/GameAssets.h"
#include "core/assets/enums/AssetTextureEnums.h"

namespace zelvo {

// Entries hold strings built at start-up, so a static initialiser in another source file cannot
// count on finding them ready.
#define ZELVO_ENTRY(key, frame, atlas) const TextureEntry MainTextureUI::key{frame, atlas, std::nullopt};
#define ZELVO_SCALED_ENTRY(key, frame, atlas, x, y, w, h) \
    const TextureEntry MainTextureUI::key{frame, atlas, platform::display::Rectangle{x, y, w, h}};
#include "utils/EmbdedGraphick/MainTextureUIEntries.inc"
#undef ZELVO_ENTRY
#undef ZELVO_SCALED_ENTRY

namespace {

// Expects a pattern with one int conversion: "game_winline_%02d.png" with 7 gives
// "game_winline_07.png". A result over 63 characters is cut, not written past the buffer.
std::string numbered(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::vector<TextureEntry> barrelLines() {
    std::vector<TextureEntry> lines;
    for (int i = 1; i <= 17; ++i)
        lines.push_back({numbered("game_winline_%02d.png", i), "mBurrelLines", std::nullopt});
    return lines;
}

std::map<int, TextureEntry> reelStones() {
    std::map<int, TextureEntry> stones;
    // Keys start at 0 but file numbers at 1, so key 7 holds "reelbonus_stone08.png".
    for (int k = 0; k < 8; ++k)
        stones[k] = {numbered("reelbonus_stone%02d.png", k + 1), "mAtlasSmall", std::nullopt};
    return stones;
}

}  // namespace

// These two collections are built outside the .inc list, so entries() does not include them.
const std::vector<TextureEntry> MainTextureUI::BARREL_LINES = barrelLines();
const std::map<int, TextureEntry> MainTextureUI::ZELVO_REEL_RUBY = reelStones();

// Holds pointers to the static entries, not copies; they stay valid for the run. The # operator
// turns each key into its text.
const std::vector<std::pair<std::string, const TextureEntry*>>& MainTextureUI::entries() {
    static const std::vector<std::pair<std::string, const TextureEntry*>> all = {
#define ZELVO_ENTRY(key, frame, atlas) {#key, &MainTextureUI::key},
#define ZELVO_SCALED_ENTRY(key, frame, atlas, x, y, w, h) {#key, &MainTextureUI::key},
#include "utils/EmbdedGraphick/MainTextureUIEntries.inc"
#undef ZELVO_ENTRY
#undef ZELVO_SCALED_ENTRY
    };
    return all;
}

const std::string& MainTextureUI::getAtlasName(const std::string& name) {
    // Logical ids to atlas file names; the last four ids are the file names themselves.
    static const std::map<std::string, std::string> names = {
        {"mAtlasSmall", AssetTextureEnums::SMALL},
        {"mAtlasIcons", AssetTextureEnums::ICONS},
        {"mAtlasBacks", AssetTextureEnums::BACKS},
        {"mAtlasReel", AssetTextureEnums::ZELVO_REEL},
        {"mAtlasBarrelIcon", AssetTextureEnums::BARREL_ICONS},
        {"mPanelsBacks", AssetTextureEnums::PANELS},
        {"mLabels", AssetTextureEnums::LABELS},
        {"mBurrelLines", AssetTextureEnums::BARREL_LINES},
        {"mAtlasButtons", AssetTextureEnums::BUTTONS},
        {"mAtlasTutorial", AssetTextureEnums::TUTORIAL},
        {AssetTextureEnums::TOURNAMENTS_BACKGROUND, AssetTextureEnums::TOURNAMENTS_BACKGROUND},
        {AssetTextureEnums::TOURNAMENTS_SMALL, AssetTextureEnums::TOURNAMENTS_SMALL},
        {AssetTextureEnums::TOURNAMENTS_BUTTONS, AssetTextureEnums::TOURNAMENTS_BUTTONS},
        {AssetTextureEnums::MOBILE, AssetTextureEnums::MOBILE},
    };
    auto it = names.find(name);
    // The function returns a reference, so it has no null to give for an unknown id.
    if (it == names.end()) throw std::invalid_argument("Cannot find Atlas name: " + name);
    return it->second;
}

std::shared_ptr<platform::display::Image> MainTextureUI::createImgByName(const TextureEntry& entry) {
    return GameAssets::getInstance().getImageFromAtlas(getAtlasName(entry.atlas), entry.name);
}

std::shared_ptr<platform::display::Scale9Image> MainTextureUI::Scale9ImageByName(const TextureEntry& entry) {
    const std::string& atlas = getAtlasName(entry.atlas);
    // Entries made with ZELVO_ENTRY have no rectangle and end here; dereferencing the empty
    // optional below would be undefined behaviour.
    if (!entry.scaleRect) throw std::invalid_argument("No nine-slice rectangle for " + entry.name);
    return GameAssets::getInstance().getScale9ImageFromAtlas(atlas, entry.name, *entry.scaleRect);
}

std::shared_ptr<platform::display::Texture> MainTextureUI::textureByName(const TextureEntry& entry) {
    return GameAssets::getInstance().getTextureFromAtlas(getAtlasName(entry.atlas), entry.name);
}

// Needs an object, unlike the other factories, though it reads no state from it.
std::shared_ptr<platform::display::MovieClip> MainTextureUI::movieClip(const TextureEntry& entry) const {
    return GameAssets::getInstance().getMovieClipFromAtlas(getAtlasName(entry.atlas), entry.name);
}

}  // namespace zelvo
