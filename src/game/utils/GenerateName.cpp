/*
 * Joins a fixed prefix to a counter kept between calls.
 */
#include "utils/GenerateName.h"

namespace zelvo {

std::string GenerateName::name() {
    static long long counter = 1;
    return "class" + std::to_string(++counter);
}

}  // namespace zelvo
