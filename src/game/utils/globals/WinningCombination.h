#pragma once

#include <cstdint>

#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

// One win line of a spin: the line, the silver and the points won, the symbol and the number of
// symbols, read also as type, wins and vadar_number.
class WinningCombination : public ProtoGlobalVars {
public:
    explicit WinningCombination(const Json& object = nullptr);

    std::int32_t line() const { return line_; }
    std::int32_t silver() const { return silver_; }
    std::int32_t slot() const { return slot_; }
    std::int32_t slot_count() const { return slot_count_; }
    std::int32_t zelvo() const { return zelvo_; }
    std::int32_t type() const { return line_; }
    std::int32_t wins() const { return slot_; }
    std::int32_t vadar_number() const { return slot_count_; }

    static const platform::json::PropertyTable<WinningCombination>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t line_ = 0;
    std::int32_t silver_ = 0;
    std::int32_t slot_ = 0;
    std::int32_t slot_count_ = 0;
    std::int32_t zelvo_ = 0;
};

}  // namespace zelvo
