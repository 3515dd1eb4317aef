#pragma once

#include <cstdint>
#include <string>

#include "platform/json/Json.h"

namespace zelvo {

// The program's settings: where the game server and its live channel are, what the device
// stand-ins do, and the built-in values the client needs of its platform (store billing key,
// push project, the social network's product id). Read from the JSON file named on the command
// line (`zelvo --settings FILE`); every key is optional and the defaults point at the stand-in
// server on 127.0.0.1:8080. See README.md for the file's keys.
struct ZelvoSettings {
    enum class Display { Auto, Window, Headless };

    // The game server's HTTP API, ending in "/" (the built-in launch parameter `serverPath`).
    std::string apiBase = "http://127.0.0.1:8080/";
    // The live channel until the launch parameters name another.
    std::string liveHost = "127.0.0.1";
    std::int32_t livePort = 8080;
    // The base of remote resources until the launch parameters name another.
    std::string resourceBase = "http://127.0.0.1:8080/";
    // The image server's base, under which pictures named by bare file name are fetched (the
    // chat's separator and input background); empty: the stand-in's picture folder "res/images/"
    // under the resource base.
    std::string imageBase;
    // The social network's Graph API (the stand-in's, under the stand-in server).
    std::string graphBase = "http://127.0.0.1:8080/graph/";
    // The social network's profile-picture service (id + "/picture?..."); empty: `graphBase`.
    std::string profilePictureBase;
    // The base of the Open Graph objects and the app's namespace there.
    std::string objectsBase = "http://127.0.0.1:8080/";
    std::string appNamespace = "zelvo-dev";
    // The social network's id of the game's fan page (digits only), asked for in the page-like
    // check.
    std::string fanPageId = "200000000000001";
    // The big picture of the default good-points amulet (an award window opened without one);
    // empty: the stand-in's picture under the resource base.
    std::string defaultAmuletPicture;
    // The game's fan page on the social network, opened by the menu's "Fan Page".
    std::string fanPageUrl = "http://127.0.0.1:8080/fan-page";
    // The Android billing service's public key: Base64 of a DER-encoded RSA public key.
    std::string billingPublicKey =
        "MIIBIjANBgkqhkiG9w0BAQEFAAOCAQ8AMIIBCgKCAQEAtnGejdx0VkHQXI+Ibof8xkbMnM+cp3B8uA5KJAbe8aEfGt+ZSpObN0uLLcrjrUqK"
        "NQJdpbhnNGsk74/NJq4IjFp23SDbPrylZh2pI9P5LnHHETHgwM+IYWoj37/zJLvmiswBPc+nYByHQI/XlpZbcp5kJ+AeLkKczcaFxMJPYxkW"
        "ZapY6wB7VHEUPRPTI8mdjnW4zfqOcoomvpDEAaZSQX1ebox6SDlAAmx7Vriv8P0lI4HicgAyxOklAN2fV9lrAlwSkK9TkUka/E1xEFa8Rq4d"
        "3BQm2xy8xney6hTGNH7U4jTgtBZFpqzLTyuYf1FzUPY4UlS3GRNdqFgAckY4xQIDAQAB";
    // The project the client registers under for push notifications.
    std::string pushProjectId = "100000000001";
    // How long start-up waits for the push service before it goes on without a token.
    std::int64_t pushTimeoutMs = 10000;
    // The fixed product identifier handed to the social-network SDK with the app id.
    std::string socialProductId = "zelvo-linux";
    // A window when a desktop session is there (Auto), or always one, or none.
    Display display = Display::Auto;
    // The device stand-ins' settings (sections "device", "push", "social", "iosStore",
    // "androidBilling", "browser"); the social section's Graph base defaults to `graphBase`.
    platform::json::Json devices = platform::json::Json::object();

    // The settings of a parsed file. Unknown keys and values of the wrong kind are refused with
    // std::invalid_argument naming the key, so that a typing error is not silently ignored.
    static ZelvoSettings fromJson(const platform::json::Json& root);
    // Reads and parses a file; a missing or malformed file is refused with a clear message.
    static ZelvoSettings fromFile(const std::string& path);

    // The image server's base: `imageBase`, else "res/images/" under `resourceBase`.
    std::string imageServer() const { return imageBase.empty() ? resourceBase + "res/images/" : imageBase; }
    // The profile-picture service's base: `profilePictureBase`, else `graphBase`.
    const std::string& profilePictureService() const { return profilePictureBase.empty() ? graphBase : profilePictureBase; }

    // The device stand-ins' settings with the defaults filled in.
    platform::json::Json deviceSettings() const;

    // Writes the built-in values into the statics the client reads before any launch parameter
    // arrives: the built-in API base, the live host and port, the resource and Open Graph bases
    // bases, the app namespace, the profile-picture base and the fan page.
    void applyBuiltIns() const;
};

}  // namespace zelvo
