#pragma once

#include "platform/json/PropertyTable.h"

namespace zelvo {

using Json = platform::json::Json;

// The base of every record of the static model. A record takes its declared defaults, then the
// copy rule runs over the object it is built from: every key that names a writable property of
// the record (its property table) is written, converted to the property's type, in the object's
// key order; other keys are ignored. No events, no validation, no memory of which keys came.
class ProtoGlobalVars {
public:
    virtual ~ProtoGlobalVars() = default;

    // Applies the copy rule again to this record; a null or non-object value changes nothing.
    void newValues(const Json& object) { copyFields(object); }

protected:
    ProtoGlobalVars() = default;
    ProtoGlobalVars(const ProtoGlobalVars&) = default;
    ProtoGlobalVars& operator=(const ProtoGlobalVars&) = default;

    // `properties().copy(*this, object)` of the concrete record.
    virtual void copyFields(const Json& object) = 0;
};

}  // namespace zelvo
