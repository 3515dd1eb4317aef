#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/globals/ProtoGlobalVars.h"
#include "utils/globals/StorePackage.h"

namespace zelvo {

// The bonus shown at start: its kind ("welcome" or "daily"), the silver it gives, and the
// five-fold purchase offer of its window.
class BonusVO : public ProtoGlobalVars {
public:
    explicit BonusVO(const Json& object = nullptr);

    const std::string& name_bonus() const { return name_bonus_; }
    void name_bonus(std::string value) { name_bonus_ = std::move(value); }
    std::int32_t total() const { return total_; }
    void total(std::int32_t value) { total_ = value; }
    const std::string& x5_button() const { return x5_button_; }
    void x5_button(std::string value) { x5_button_ = std::move(value); }
    // Writing builds a StorePackage from whatever the key holds.
    const std::shared_ptr<StorePackage>& x5_package() const { return x5_package_; }
    void x5_package(const Json& value) { x5_package_ = std::make_shared<StorePackage>(value); }
    std::int32_t x5_button_value() const { return x5_button_value_; }
    void x5_button_value(std::int32_t value) { x5_button_value_ = value; }

    static const platform::json::PropertyTable<BonusVO>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::string name_bonus_;
    std::int32_t total_ = 0;
    std::string x5_button_;
    std::shared_ptr<StorePackage> x5_package_;
    std::int32_t x5_button_value_ = 0;
};

}  // namespace zelvo
