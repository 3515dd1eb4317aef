#include "utils/FreedMemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/Runtime.h"

namespace zelvo {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    if (auto* runtime = platform::core::Runtime::current()) runtime->post([] { malloc_trim(0); });
    else malloc_trim(0);
#endif
}

}  // namespace zelvo
