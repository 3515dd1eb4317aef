#include "utils/sharing/SharingObject.h"

namespace zelvo {

namespace pj = platform::json;

void SharingObject::create(const Json& values) {
    if (!values.is_object()) return;
    if (pj::isSet(values, "title")) title_ = pj::readText(values, "title");
    if (pj::isSet(values, "description")) description_ = pj::readText(values, "description");
    if (pj::isSet(values, "url")) url_ = pj::readText(values, "url");
    if (pj::isSet(values, "image")) image_ = pj::readText(values, "image");
}

}  // namespace zelvo
