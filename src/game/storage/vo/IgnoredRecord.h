#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace zelvo {

// Reports a server record that the model ignores (null where a record was due, a list that is no
// list, an entry that is no record), so that bad answers are seen on the server.
void logIgnoredRecord(const std::string& what, const platform::json::Json& value);

// One T made from each record of a server list, in order. A value that is no list gives none
// (reported unless it is null), and so does an entry that is no record (reported).
template <class T>
std::vector<std::shared_ptr<T>> recordsOf(const platform::json::Json& list, const std::string& what) {
    std::vector<std::shared_ptr<T>> out;
    if (!list.is_array()) {
        if (!list.is_null()) logIgnoredRecord(what + " list that is no list", list);
        return out;
    }
    for (const auto& element : list) {
        if (element.is_object()) out.push_back(std::make_shared<T>(element));
        else logIgnoredRecord(what + " that is no record", element);
    }
    return out;
}

}  // namespace zelvo
