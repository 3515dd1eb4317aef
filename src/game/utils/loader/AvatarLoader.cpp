/*
 * Keeps the one loader in a function-local static pointer, filled by getInstance() when empty;
 * dropInstance() destroys it, so references taken earlier dangle.
 */
#include "utils/loader/AvatarLoader.h"

#include <memory>

namespace zelvo {

namespace {
std::unique_ptr<AvatarLoader>& instance() {
    static std::unique_ptr<AvatarLoader> loader;
    return loader;
}
}  // namespace

AvatarLoader& AvatarLoader::getInstance() {
    auto& loader = instance();
    if (!loader) loader.reset(new AvatarLoader());
    return *loader;
}

void AvatarLoader::dropInstance() { instance().reset(); }

}  // namespace zelvo
