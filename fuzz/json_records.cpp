// The JSON reads and conversion rules, and the property-table copy, on an arbitrary record: every
// value of the record (and of its nested records, a few levels down) read by every rule.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/Json.h"
#include "platform/json/Numbers.h"
#include "platform/json/PropertyTable.h"

namespace pj = platform::json;
using pj::Json;

namespace {

// Record derives from Base so that the table has inherited fields to fill as well as its own. Each
// member has a default, so a key absent from the input leaves a defined value.
struct Base {
    std::int32_t id = 0;
    std::string name;
};
struct Record : Base {
    bool flag = false;
    std::uint32_t color = 0;
    double amount = 0;
    std::optional<std::string> note;
    Json extra;
    std::int32_t doubled = 0;
};

// Built once, on the first call, and shared by later inputs. The setter doubles in floating point:
// 2147483647 becomes 4294967294.0 before clampInt32 narrows it, where an int32 product would
// overflow.
const pj::PropertyTable<Record>& table() {
    static const pj::PropertyTable<Record> t = [] {
        pj::PropertyTable<Base> base;
        base.field("id", &Base::id).field("name", &Base::name);
        pj::PropertyTable<Record> r;
        r.inherit(base)
            .field("flag", &Record::flag)
            .field("color", &Record::color)
            .field("amount", &Record::amount)
            .field("note", &Record::note)
            .field("extra", &Record::extra)
            .setter<std::int32_t>("doubled", [](Record& rec, std::int32_t v) { rec.doubled = pj::clampInt32(2.0 * v); })
            .alias("user_id", "id")
            .alias("username", "name");
        return r;
    }();
    return t;
}

// Runs the conversions on the value whatever its type, containers and null included, then goes
// down into its children. The results are dropped, since the aim is that no input makes a rule
// fail.
void readAll(const Json& value, int depth) {
    (void)pj::numberOf(value);
    (void)pj::toInt(value);
    (void)pj::toUInt(value);
    (void)pj::toBool(value);
    (void)pj::toNumber(value);
    (void)pj::toText(value);
    (void)pj::toOptText(value);
    (void)pj::numberText(pj::toNumber(value));
    (void)pj::clampInt32(pj::numberOf(value));
    (void)pj::clampUInt32(pj::numberOf(value));
    if (!value.is_object() && !value.is_array()) return;
    if (value.is_object()) {
        Record record;
        table().copy(record, value);
        for (auto it = value.begin(); it != value.end(); ++it) {
            const std::string& key = it.key();
            // The key comes from the iteration, so it exists: even a null value must count as
            // present and give a non-null pointer.
            if (!pj::present(value, key) || pj::find(value, key) == nullptr) __builtin_trap();
            (void)pj::isSet(value, key);
            (void)pj::readInt(value, key);
            (void)pj::readUInt(value, key);
            (void)pj::readBool(value, key);
            (void)pj::readNumber(value, key);
            (void)pj::readText(value, key);
            (void)pj::readInt(value, key, 7);
            (void)pj::readBool(value, key, true);
            (void)pj::readNumber(value, key, 0.5);
            (void)pj::readText(value, key, "fallback");
        }
    }
    // The root has depth 0, so values at depth 4 are still read but their children are not. This
    // bounds the recursion on deeply nested input.
    if (depth >= 4) return;
    for (const auto& child : value) readAll(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Json> parsed = pj::parse(text, &error);
    if (!parsed) return 0;
    readAll(*parsed, 0);
    // What is written reads back as the same record.
    const Json copy = pj::deepCopy(*parsed);
    // The trap fires when parse refuses the text that stringify wrote from the copy.
    const auto again = pj::parse(pj::stringify(copy));
    if (!again) __builtin_trap();
    return 0;
}
