#pragma once

#include <string>

#include "gameViews/PopupWindows/base/BaseWindowModel.h"
#include "platform/json/Json.h"
#include "utils/EmbdedGraphick/TextureEntry.h"

namespace zelvo {

// The info window's model: the opening record (an empty one when there is none) gains the texts
// of "about", "help" and "tos", one filler text for all three. Its view data is the text of the
// record's `key` and that key's title picture; any other key gives an empty text and no title.
class InfoWindowModel : public BaseWindowModel {
public:
    static constexpr const char* KEY_ABOUT = "about";
    static constexpr const char* KEY_HELP = "help";
    static constexpr const char* KEY_TOS = "tos";

    struct ViewData {
        std::string info;
        // The title picture's entry; none for a key without a title.
        const TextureEntry* title = nullptr;
    };

    // The filler of the three texts: ten paragraphs separated by blank lines.
    static const std::string& fillerText();
    // The title picture of a key, or none.
    static const TextureEntry* titleOf(const std::string& key);

    void initClass(const std::shared_ptr<ProtoPopupView>& view, const std::any& obj = {}) override;
    std::any getViewDataObject() const override;

    const platform::json::Json& data() const { return record_; }

private:
    platform::json::Json record_ = platform::json::Json::object();
};

}  // namespace zelvo
