#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zelvo {

// The machine's rule tables: the eleven symbols, the symbols that never form line wins, and the
// 17 win lines (one face, 0 to 2, for each of the five drums, top drum first).
struct ChipsArays {
    struct Symbol {
        std::string name;
        int typeAnimation = 1;
    };
    using Line = std::array<int, 5>;

    // Icon kinds of `typeAnimation`.
    static constexpr int TYPE_STATIC = 1;
    static constexpr int TYPE_ATLAS_MOVIE = 2;
    static constexpr int TYPE_BLINK = 3;
    static constexpr int TYPE_ZELVO = 4;
    static constexpr int TYPE_REEL = 5;
    static constexpr int TYPE_ANIMATED = 6;

    static constexpr int SYMBOLS_COUNT = 11;
    static constexpr int LINES_COUNT = 17;

    // Indexed by symbol id 0 to 10.
    static const std::vector<Symbol>& TRANSLATOR();
    static const std::vector<int>& DO_NOT_PARTICIPATE_IN_THE_VICTORIES();
    // Keyed by line number 1 to 17.
    static const std::map<int, Line>& WIN_COMBINATIONS();

    // Whether an id names one of the eleven symbols, a number one of the 17 lines.
    static bool isSymbol(std::int64_t id) { return id >= 0 && id < SYMBOLS_COUNT; }
    static bool isLine(std::int64_t line) { return line >= 1 && line <= LINES_COUNT; }
};

}  // namespace zelvo
