#pragma once

#include <map>
#include <memory>
#include <string>

#include "utils/sharing/SharingObject.h"

namespace zelvo {

// The registry of share posts by id, one for the run. The first record registered under an id
// stays and later records for it are ignored (their pictures are not loaded), except for the
// posts of one result, "tournament" and "zelvo_wheel": a new record for either replaces the post
// (whoever holds the old one keeps it), so that a second result does not share the first one's
// texts and link.
class SharingObjectManager {
public:
    static constexpr const char* TOURNAMENT = "tournament";
    static constexpr const char* ZELVO_WHEEL = "zelvo_wheel";

    static SharingObjectManager& getInstance();

    // Registers a post made from `value` when `id` is free (or names the post of one result)
    // and `value` is not null; returns the post registered under `id`, or null when there is none.
    std::shared_ptr<SharingObject> getSharingObject(const std::string& id, const Json& value = nullptr);

    // Forgets every post (tests start from an empty registry).
    void clear() { posts_.clear(); }

private:
    SharingObjectManager();
    SharingObjectManager(const SharingObjectManager&) = delete;
    SharingObjectManager& operator=(const SharingObjectManager&) = delete;

    std::map<std::string, std::shared_ptr<SharingObject>> posts_;
};

}  // namespace zelvo
