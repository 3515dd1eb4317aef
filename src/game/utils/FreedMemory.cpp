#include "utils/FreedMemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/core/Runtime.h"

namespace zelvo {

void giveBackFreedMemory() {
#if defined(__GLIBC__)
    // One trim a turn of the loop however many callers asked in it: it walks the whole heap.
    // Kept by loop, so that a loop ended with its trim still queued does not stop the next one's.
    static platform::core::Runtime* pendingOn = nullptr;
    auto* runtime = platform::core::Runtime::current();
    if (!runtime) {
        malloc_trim(0);
        return;
    }
    if (pendingOn == runtime) return;
    pendingOn = runtime;
    runtime->post([] {
        pendingOn = nullptr;
        malloc_trim(0);
    });
#endif
}

}  // namespace zelvo
