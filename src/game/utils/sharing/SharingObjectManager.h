#pragma once

#include <map>
#include <memory>
#include <string>

#include "utils/sharing/SharingObject.h"

namespace zelvo {

// The registry of share posts by id, one for the run. The first record registered under an id
// stays: later records for the same id are ignored.
class SharingObjectManager {
public:
    static SharingObjectManager& getInstance();

    // Registers a post made from `value` when `id` is free and `value` is not null; returns the
    // post registered under `id`, or null when there is none.
    std::shared_ptr<SharingObject> getSharingObject(const std::string& id, const Json& value = nullptr);

private:
    SharingObjectManager();
    SharingObjectManager(const SharingObjectManager&) = delete;
    SharingObjectManager& operator=(const SharingObjectManager&) = delete;

    std::map<std::string, std::shared_ptr<SharingObject>> posts_;
};

}  // namespace zelvo
