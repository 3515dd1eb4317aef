#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/json/PropertyTable.h"
#include "storage/vo/IBaseVo.h"
#include "storage/vo/Vo.h"

namespace zelvo {

// A value object with an id and a name, both plain properties that announce nothing.
class BaseVO : public Vo, public virtual IBaseVo {
public:
    BaseVO() = default;
    ~BaseVO() override = default;

    const std::string& name() const override { return name_; }
    void name(std::string value) override { name_ = std::move(value); }
    std::int32_t id() const override { return id_; }
    void id(std::int32_t value) override { id_ = value; }

    // Takes "name" and "id" when the record holds them (null included), then "parse_completed".
    // Derived classes call this last, so these two keys win over anything copied before.
    void parseServerResponse(const Json& record) override;

    static const platform::json::PropertyTable<BaseVO>& properties();

protected:
    // Writes the property `voKey` (the key itself when empty) through its setter when the record
    // has the key set; otherwise writes `fallback` when one is given; otherwise does nothing.
    void parseKeyValue(const Json& record, std::string_view key, std::string_view voKey = {},
                       const std::optional<Json>& fallback = std::nullopt);

    // Writes one writable property by name; false when the object has none of that name.
    virtual bool writeProperty(std::string_view property, const Json& value);

private:
    std::int32_t id_ = 0;
    std::string name_;
};

}  // namespace zelvo
