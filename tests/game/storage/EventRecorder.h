#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"

namespace zelvo::testing {

// Records the events of the given types that a dispatcher announces, in order, with their data.
class EventRecorder {
public:
    struct Heard {
        std::string type;
        std::any data;
    };

    EventRecorder(platform::core::EventDispatcher& source, const std::vector<std::string>& types) {
        for (const auto& type : types)
            source.addEventListener(type, [this](platform::core::Event& e) { heard.push_back({e.type(), e.data()}); });
    }

    std::vector<std::string> types() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.type);
        return out;
    }

    template <class T>
    T dataAt(std::size_t i) const {
        return std::any_cast<T>(heard.at(i).data);
    }

    std::vector<Heard> heard;
};

}  // namespace zelvo::testing
