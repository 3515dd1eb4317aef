#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"

namespace zelvo {

// Applies launch parameters: each known key goes into the static setting the client reads (API
// base, live-server host and port, resource base, social-network app id, Open Graph objects
// base, app URL and namespace, build, good-points amulet id), and every key that names a
// property of the static player record is copied onto it (the access token "auth_key").
class ReadFlashVars {
public:
    // The built-in API base (a setting): where the environment request goes.
    static constexpr const char* DEFAULT_SERVER_PATH = "http://127.0.0.1:8080/";

    // Applies the built-in parameter set at once. The runtime's own launch parameters are not
    // applied.
    explicit ReadFlashVars(std::weak_ptr<platform::core::EventDispatcher> root = {});

    // Applies one parameter set (an object of keys and values); nothing for null.
    void parse(const platform::json::Json& paramObj);

    // The built-in parameter set, as URL-encoded text ("serverPath=<API base>").
    static std::string builtInParameters();
    // The API base of the built-in set; settable before the reader is made.
    static const std::string& builtInServerPath();
    static void builtInServerPath(std::string value);

    // Decodes URL-encoded "k=v&k2=v2" text into an object of texts.
    static platform::json::Json decodeParameters(const std::string& text);

private:
    std::weak_ptr<platform::core::EventDispatcher> _root;
};

}  // namespace zelvo
