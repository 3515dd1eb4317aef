#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace zelvo {

// The callbacks that wait for a key (a URL or a texture name), oldest first, each known by the
// id its request returned so that its owner can cancel it. Answering takes one callback at a
// time (`takeFirst`), so a callback that cancels another one waiting for the same key is safe.
template <class Callback>
class WaitingCallbacks {
public:
    // Identifies one waiting callback; 0 is never used.
    using Id = std::uint64_t;

    Id add(const std::string& key, Callback fn) {
        const Id id = nextId_++;
        lists_[key].push_back({id, std::move(fn)});
        return id;
    }

    // Forgets one callback; nothing when it is not waiting.
    void cancel(Id id) {
        if (id == 0) return;
        for (auto it = lists_.begin(); it != lists_.end(); ++it) {
            auto& list = it->second;
            auto found = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
            if (found == list.end()) continue;
            list.erase(found);
            if (list.empty()) lists_.erase(it);
            return;
        }
    }

    bool has(const std::string& key) const { return lists_.count(key) > 0; }
    // Drops every callback of the key without a call.
    void drop(const std::string& key) { lists_.erase(key); }

    // The oldest callback of the key, taken out of the list; none when nothing waits.
    std::optional<Callback> takeFirst(const std::string& key) {
        auto it = lists_.find(key);
        if (it == lists_.end()) return std::nullopt;
        Callback fn = std::move(it->second.front().fn);
        it->second.erase(it->second.begin());
        if (it->second.empty()) lists_.erase(it);
        return fn;
    }

    // The keys with waiting callbacks.
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, _] : lists_) out.push_back(key);
        return out;
    }

private:
    struct Entry {
        Id id;
        Callback fn;
    };
    std::unordered_map<std::string, std::vector<Entry>> lists_;
    Id nextId_ = 1;
};

}  // namespace zelvo
