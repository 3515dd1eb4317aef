#include "platform/device/ScriptedStore.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform::device {

using namespace platform::json;

ScriptedStore::ScriptedStore(const Json& section, const char* idPrefix)
    : supported_(readBool(section, "supported", true)),
      scripts_(isSet(section, "products") ? section["products"] : Json::object()),
      defaultScript_(isSet(section, "default") ? section["default"] : Json::object()),
      stateFile_(readText(section, "stateFile")),
      idPrefix_(idPrefix) {
    state_ = Json::object();
    if (!stateFile_.empty()) {
        std::ifstream in(stateFile_);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            if (auto parsed = parse(text.str()); parsed && parsed->is_object()) state_ = std::move(*parsed);
        }
    }
    if (!state_["owned"].is_array()) state_["owned"] = Json::array();
    if (!state_["nextId"].is_number_integer()) state_["nextId"] = 1;
}

void ScriptedStore::script(const std::string& productId, Json script) {
    if (productId.empty())
        defaultScript_ = std::move(script);
    else
        scripts_[productId] = std::move(script);
}

const Json& ScriptedStore::scriptFor(const std::string& productId) const {
    const Json* s = find(scripts_, productId);
    return s && s->is_object() ? *s : defaultScript_;
}

std::string ScriptedStore::nextId() {
    std::int64_t n = state_["nextId"].get<std::int64_t>();
    state_["nextId"] = n + 1;
    save();
    return idPrefix_ + std::to_string(n);
}

Json& ScriptedStore::kept(const std::string& key) {
    Json& part = state_[key];
    if (!part.is_object()) part = Json::object();
    return part;
}

void ScriptedStore::save() {
    if (stateFile_.empty()) return;
    // Write beside the file and rename, so a crash never leaves half a state file.
    const std::string tmp = stateFile_ + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        out << state_.dump(2);
        if (!out) return;
    }
    std::rename(tmp.c_str(), stateFile_.c_str());
}

}  // namespace platform::device
