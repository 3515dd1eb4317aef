/*
 * Supplies the machine's fixed symbol and line tables, each built on first use and then shared as
 * read-only data.
 */
#include "utils/globals/user/ChipsArays.h"

namespace zelvo {

const std::vector<ChipsArays::Symbol>& ChipsArays::TRANSLATOR() {
    // Position is the symbol id: "10" has id 9 and "reel" has id 10, so reordering rows renumbers
    // symbols.
    static const std::vector<Symbol> table = {
        {"01_inyanblue", TYPE_ZELVO}, {"02_inyanred", TYPE_ZELVO}, {"budha", TYPE_ANIMATED},
        {"lotos", TYPE_ANIMATED},     {"bell", TYPE_ANIMATED},     {"a", TYPE_BLINK},
        {"k", TYPE_BLINK},            {"q", TYPE_BLINK},           {"j", TYPE_BLINK},
        {"10", TYPE_BLINK},           {"reel", TYPE_REEL},
    };
    return table;
}

const std::vector<int>& ChipsArays::DO_NOT_PARTICIPATE_IN_THE_VICTORIES() {
    // Ids 0 and 1 are the two TYPE_ZELVO symbols at the head of TRANSLATOR.
    static const std::vector<int> list = {0, 1};
    return list;
}

const std::map<int, ChipsArays::Line>& ChipsArays::WIN_COMBINATIONS() {
    static const std::map<int, Line> lines = {
        {1, {1, 1, 1, 1, 1}},  {2, {0, 0, 0, 0, 0}},  {3, {2, 2, 2, 2, 2}},  {4, {2, 1, 0, 1, 2}},
        {5, {0, 1, 2, 1, 0}},  {6, {1, 2, 2, 2, 1}},  {7, {1, 0, 0, 0, 1}},  {8, {2, 2, 1, 0, 0}},
        {9, {0, 0, 1, 2, 2}},  {10, {0, 1, 0, 1, 0}}, {11, {2, 1, 2, 1, 2}}, {12, {1, 1, 2, 1, 1}},
        {13, {1, 1, 0, 1, 1}}, {14, {1, 0, 1, 2, 1}}, {15, {1, 2, 1, 0, 1}}, {16, {0, 1, 1, 1, 0}},
        {17, {2, 1, 1, 1, 2}},
    };
    return lines;
}

}  // namespace zelvo
