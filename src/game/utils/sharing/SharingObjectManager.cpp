#include "utils/sharing/SharingObjectManager.h"

#include <stdexcept>

namespace zelvo {

namespace {
bool sCreated = false;
}

SharingObjectManager::SharingObjectManager() {
    if (sCreated) throw std::logic_error("Only one SharingObjectManager instance should be instantiated");
    sCreated = true;
}

SharingObjectManager& SharingObjectManager::getInstance() {
    static SharingObjectManager instance;
    return instance;
}

std::shared_ptr<SharingObject> SharingObjectManager::getSharingObject(const std::string& id, const Json& value) {
    auto it = posts_.find(id);
    if (it == posts_.end()) {
        if (value.is_null()) return nullptr;
        auto post = std::make_shared<SharingObject>();
        post->create(value);
        it = posts_.emplace(id, std::move(post)).first;
    }
    return it->second;
}

}  // namespace zelvo
