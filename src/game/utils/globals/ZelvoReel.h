#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "utils/globals/ProtoGlobalVars.h"

namespace zelvo {

class SharingObject;

// The bonus-wheel result of a spin. The wheel's win, in Zelvo points, is firstReal + secondReal.
class ZelvoReel : public ProtoGlobalVars {
public:
    static constexpr const char* SHARING_OBJECT_ID = "zelvo_wheel";

    explicit ZelvoReel(const Json& object);

    std::int32_t firstReal() const { return firstReal_; }
    void firstReal(std::int32_t value) { firstReal_ = value; }
    std::int32_t secondReal() const { return secondReal_; }
    void secondReal(std::int32_t value) { secondReal_ = value; }
    const std::string& author() const { return author_; }
    void author(std::string value) { author_ = std::move(value); }
    const std::string& quote() const { return quote_; }
    void quote(std::string value) { quote_ = std::move(value); }
    // Writing a value that is not null asks the share-post registry for "zelvo_wheel" with it.
    const Json& zelvoWheelShareObject() const { return zelvoWheelShareObject_; }
    void zelvoWheelShareObject(const Json& value);
    const std::shared_ptr<SharingObject>& sharing_object() const { return sharing_object_; }

    static const platform::json::PropertyTable<ZelvoReel>& properties();

protected:
    void copyFields(const Json& object) override { properties().copy(*this, object); }

private:
    std::int32_t firstReal_ = 1;
    std::int32_t secondReal_ = 8;
    std::string author_;
    std::string quote_;
    Json zelvoWheelShareObject_;
    std::shared_ptr<SharingObject> sharing_object_;
};

}  // namespace zelvo
