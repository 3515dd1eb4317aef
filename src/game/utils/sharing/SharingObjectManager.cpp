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
    const bool resultPost = id == TOURNAMENT || id == ZELVO_WHEEL;
    if (value.is_null() || (it != posts_.end() && !resultPost)) return it == posts_.end() ? nullptr : it->second;
    auto post = std::make_shared<SharingObject>();
    // Registered before its picture is asked for, so a picture already loaded finds it in place.
    posts_[id] = post;
    post->create(value);
    return post;
}

}  // namespace zelvo
