/*
 * Builds the two atlas lists that GameAssets::initialize walks in order, main before tournament.
 * Each is made on its first call and then shared by reference.
 */
#include "core/assets/enums/AssetTextureEnums.h"

namespace zelvo {

const std::vector<AssetTextureEnums::Record>& AssetTextureEnums::files() {
    static const std::vector<Record> list = [] {
        std::vector<Record> records;
        for (const char* f :
             {BACKS, SMALL, ZELVO_REEL, BARREL_ICONS, PANELS, LABELS, BUTTONS, BARREL_LINES, TUTORIAL, ICONS})
            records.push_back({f, f});
        records.push_back({MOBILE, MOBILE});
        return records;
    }();
    return list;
}

const std::vector<AssetTextureEnums::Record>& AssetTextureEnums::files_tournaments() {
    // Three records here and eleven above give fourteen atlases, queued as 28 files, an .xml and a
    // .png each.
    static const std::vector<Record> list = {
        {TOURNAMENTS_BACKGROUND, TOURNAMENTS_BACKGROUND},
        {TOURNAMENTS_BUTTONS, TOURNAMENTS_BUTTONS},
        {TOURNAMENTS_SMALL, TOURNAMENTS_SMALL},
    };
    return list;
}

}  // namespace zelvo
