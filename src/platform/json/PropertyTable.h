#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace platform::json {

// Converts a JSON value to the C++ type of a field, by the one set of conversion rules.
template <class V>
V convertTo(const Json& value) {
    if constexpr (std::is_same_v<V, bool>) return toBool(value);
    else if constexpr (std::is_same_v<V, std::int32_t>) return toInt(value);
    else if constexpr (std::is_same_v<V, std::uint32_t>) return toUInt(value);
    else if constexpr (std::is_same_v<V, double>) return toNumber(value);
    else if constexpr (std::is_same_v<V, std::string>) return toText(value);
    else if constexpr (std::is_same_v<V, std::optional<std::string>>) return toOptText(value);
    else if constexpr (std::is_same_v<V, Json>) return value;
    else static_assert(sizeof(V) == 0, "no conversion rule for this field type");
}

// The writable properties of a class, by name: what lets a server record be copied into an
// object. Declared once next to the class:
//
//     static const PropertyTable<Player>& table() {
//         static const auto t = PropertyTable<Player>()
//             .field("user_id", &Player::user_id).alias("userId", "user_id")
//             .setter<std::string>("auth_key", [](Player& p, std::string v) { p.authKey(v); });
//         return t;
//     }
//
// `copy` writes every key of a record that names an entry, converted to the entry's type, in the
// record's key order; other keys are ignored.
template <class T>
class PropertyTable {
public:
    using Setter = std::function<void(T&, const Json&)>;

    PropertyTable() = default;

    // A data member; its type picks the conversion rule.
    template <class V>
    PropertyTable&& field(std::string name, V T::*member) && {
        add(std::move(name), [member](T& obj, const Json& v) { obj.*member = convertTo<V>(v); });
        return std::move(*this);
    }
    template <class V>
    PropertyTable& field(std::string name, V T::*member) & {
        add(std::move(name), [member](T& obj, const Json& v) { obj.*member = convertTo<V>(v); });
        return *this;
    }

    // A setter taking a value of type V (converted by the rules first).
    template <class V, class F>
    PropertyTable&& setter(std::string name, F fn) && {
        add(std::move(name), [fn = std::move(fn)](T& obj, const Json& v) { fn(obj, convertTo<V>(v)); });
        return std::move(*this);
    }
    template <class V, class F>
    PropertyTable& setter(std::string name, F fn) & {
        add(std::move(name), [fn = std::move(fn)](T& obj, const Json& v) { fn(obj, convertTo<V>(v)); });
        return *this;
    }

    // Another name for an entry already declared.
    PropertyTable&& alias(std::string name, const std::string& existing) && {
        aliasImpl(std::move(name), existing);
        return std::move(*this);
    }
    PropertyTable& alias(std::string name, const std::string& existing) & {
        aliasImpl(std::move(name), existing);
        return *this;
    }

    // Takes every entry of a base class's table.
    template <class Base>
    PropertyTable&& inherit(const PropertyTable<Base>& base) && {
        inheritImpl(base);
        return std::move(*this);
    }
    template <class Base>
    PropertyTable& inherit(const PropertyTable<Base>& base) & {
        inheritImpl(base);
        return *this;
    }

    bool has(std::string_view name) const { return setters_.find(std::string(name)) != setters_.end(); }
    const std::vector<std::string>& names() const { return order_; }

    // Writes one property; false when the table has no such name.
    bool set(T& obj, std::string_view name, const Json& value) const {
        auto it = setters_.find(std::string(name));
        if (it == setters_.end()) return false;
        it->second(obj, value);
        return true;
    }

    // The copy rule: every key of the record that names a property, in the record's order.
    void copy(T& obj, const Json& record) const {
        if (!record.is_object()) return;
        for (auto it = record.begin(); it != record.end(); ++it) set(obj, it.key(), it.value());
    }

    const std::unordered_map<std::string, Setter>& setters() const { return setters_; }

private:
    void add(std::string name, Setter s) {
        if (setters_.find(name) == setters_.end()) order_.push_back(name);
        setters_[std::move(name)] = std::move(s);
    }
    void aliasImpl(std::string name, const std::string& existing) {
        auto it = setters_.find(existing);
        if (it == setters_.end()) return;
        Setter s = it->second;
        add(std::move(name), std::move(s));
    }
    template <class Base>
    void inheritImpl(const PropertyTable<Base>& base) {
        static_assert(std::is_base_of_v<Base, T>, "inherit takes the table of a base class");
        for (const auto& name : base.names()) {
            typename PropertyTable<Base>::Setter s = base.setters().at(name);
            add(name, [s](T& obj, const Json& v) { s(static_cast<Base&>(obj), v); });
        }
    }

    std::unordered_map<std::string, Setter> setters_;
    std::vector<std::string> order_;
};

}  // namespace platform::json
