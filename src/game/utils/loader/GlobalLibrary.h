#pragma once

#include <any>
#include <string>
#include <unordered_map>

namespace zelvo {

// Two maps that screens share for the run (the amulet store keeps the animator of each
// animation URL in `loadedTextures`).
class GlobalLibrary {
public:
    using Map = std::unordered_map<std::string, std::any>;

    static Map& loadedTextures() {
        static Map map;
        return map;
    }
    static Map& loadedXML() {
        static Map map;
        return map;
    }
};

}  // namespace zelvo
