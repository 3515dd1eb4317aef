#pragma once

#include <string>

#include "ui/components/images/ExternalImage.h"

namespace zelvo {

// The remote picture of the screens' server pictures. A bare file name (no scheme, such as the
// chat window's "chat_line.jpg") is fetched under the image server's base address, as the
// chat's other pictures are; full URLs go to the texture cache unchanged.
class ExternalResourceImage : public ExternalImage {
public:
    void init(const std::string& url, bool isFullUrl = false) override;

    // The address a URL or bare file name is fetched from.
    static std::string resolve(const std::string& url);
};

}  // namespace zelvo
