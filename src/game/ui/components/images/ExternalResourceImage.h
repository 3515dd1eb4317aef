#pragma once

#include <string>

#include "platform/display/Sprite.h"

namespace zelvo {

// A remote picture, in its least form until remote pictures land: it keeps the address it was
// given and shows nothing (as a picture that has not loaded).
class ExternalResourceImage : public platform::display::Sprite {
public:
    static constexpr const char* LOADED = "loaded";

    // Ignored when already started or when the address is empty.
    void init(const std::string& address, bool isFullUrl = false);
    const std::string& address() const { return address_; }
    double scaledWidth = 0;
    double scaledHeight = 0;
    bool autoDispose = true;

private:
    std::string address_;
};

}  // namespace zelvo
