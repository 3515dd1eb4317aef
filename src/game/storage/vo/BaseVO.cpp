/*
 * Gives value objects an id, a name and a way to write properties by key. parseKeyValue() takes a
 * value from a record and hands it to the virtual writeProperty(), so a derived class that
 * overrides it gets its own table used.
 */
#include "storage/vo/BaseVO.h"

namespace zelvo {

namespace pj = platform::json;

const pj::PropertyTable<BaseVO>& BaseVO::properties() {
    static const auto table = pj::PropertyTable<BaseVO>()
                                  .setter<std::int32_t>("id", [](BaseVO& o, std::int32_t v) { o.id(v); })
                                  .setter<std::string>("name", [](BaseVO& o, std::string v) { o.name(std::move(v)); });
    return table;
}

void BaseVO::parseServerResponse(const Json& record) {
    if (const Json* v = pj::find(record, "name")) name_ = pj::toText(*v);
    if (const Json* v = pj::find(record, "id")) id_ = pj::toInt(*v);
    Vo::parseServerResponse(record);
}

void BaseVO::parseKeyValue(const Json& record, std::string_view key, std::string_view voKey,
                           const std::optional<Json>& fallback) {
    // An empty voKey means the property has the record's key; "package" with voKey "store_package"
    // writes store_package. The fallback is used when the key is not set or the write is refused;
    // without one the property is left alone.
    const std::string_view property = voKey.empty() ? key : voKey;
    if (pj::isSet(record, key) && writeProperty(property, *pj::find(record, key))) return;
    if (fallback) writeProperty(property, *fallback);
}

bool BaseVO::writeProperty(std::string_view property, const Json& value) {
    return properties().set(*this, property, value);
}

}  // namespace zelvo
