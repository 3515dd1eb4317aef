#include "utils/globals/Scores.h"

namespace zelvo {

Scores::Scores(const Json& object) { newValues(object); }

const platform::json::PropertyTable<Scores>& Scores::properties() {
    static const auto table = platform::json::PropertyTable<Scores>();
    return table;
}

}  // namespace zelvo
