#pragma once

#include <memory>

#include "storage/vo/IVo.h"

namespace zelvo {

// The base of every value object. Parsing announces nothing but "parse_completed", which a
// derived class reaches by calling this last, after its own fields are filled.
class Vo : public virtual IVo {
public:
    static constexpr const char* PARSE_COMPLETED = "parse_completed";

    ~Vo() override = default;

    // Announces "parse_completed" with the value object itself as the data.
    void parseServerResponse(const Json& record) override;

protected:
    Vo() = default;

    // This object as T when it is held by a shared_ptr (as every value object is); else null.
    template <class T>
    std::shared_ptr<T> self() {
        return std::dynamic_pointer_cast<T>(weak_from_this().lock());
    }
};

// A new value object of type T, filled from the record.
template <class T>
std::shared_ptr<T> makeParsed(const Json& record) {
    auto vo = std::make_shared<T>();
    vo->parseServerResponse(record);
    return vo;
}

}  // namespace zelvo
