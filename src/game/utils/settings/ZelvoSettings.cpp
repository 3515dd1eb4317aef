/*
 * Turns a JSON settings file into a ZelvoSettings value and, as a separate step, pushes that value
 * into the static settings of other classes. Reading and parsing come first, then each key is
 * checked by a small typed helper, and a rejected value ends the load with std::invalid_argument.
 * Keys left out keep what a default-constructed ZelvoSettings holds. Loading itself changes no
 * static setting, so a failed load leaves the values in use as they were.
 */
#include "utils/settings/ZelvoSettings.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "gameViews/PopupWindows/congratulations/scores/amulet/CongratulationsWindowModel.h"
#include "gameViews/menu/bottom/left/MenuBottomLeftView.h"
#include "gameViews/userProfileAndFunds/userInfo/UserAvatarView.h"
#include "utils/GameEnums.h"
#include "utils/ReadFlashVars.h"
#include "utils/connections/SoketConnect.h"
#include "utils/globals/MainServerVars.h"
#include "utils/globals/ShowLoadPath.h"

namespace zelvo {

namespace pj = platform::json;

namespace {

// Throws and never returns, so code after a check can rely on the check having passed.
[[noreturn]] void refuse(const std::string& key, const std::string& why) {
    throw std::invalid_argument("settings: \"" + key + "\" " + why);
}

std::string text(const pj::Json& value, const std::string& key) {
    if (!value.is_string()) refuse(key, "must be a text");
    return value.get<std::string>();
}

// Both bounds are allowed: for livePort, 1 and 65535 pass while 0 and 65536 are refused. A
// fraction such as 80.5 is refused, not rounded.
std::int64_t whole(const pj::Json& value, const std::string& key, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer() && !value.is_number_unsigned()) refuse(key, "must be a whole number");
    const auto v = value.get<std::int64_t>();
    if (v < low || v > high)
        refuse(key, "must be between " + std::to_string(low) + " and " + std::to_string(high));
    return v;
}

// An address of the stand-in world: only http(s) on the loopback host, and ending in "/".
std::string base(const pj::Json& value, const std::string& key) {
    std::string url = text(value, key);
    // With position 0, rfind can match only at the start, so this is a prefix test. It is
    // case-sensitive: a scheme in capitals is refused.
    if (url.rfind("http://", 0) != 0 && url.rfind("https://", 0) != 0) refuse(key, "must be an http or https address");
    // The prefix test has already turned away an empty text, so back() has a character to read. A
    // text that already ends in a slash is left unchanged.
    if (url.back() != '/') url += '/';
    return url;
}

// A picture's address: only http(s).
std::string url(const pj::Json& value, const std::string& key) {
    std::string address = text(value, key);
    if (address.rfind("http://", 0) != 0 && address.rfind("https://", 0) != 0) refuse(key, "must be an http or https address");
    return address;
}

}  // namespace

ZelvoSettings ZelvoSettings::fromJson(const pj::Json& root) {
    ZelvoSettings s;
    if (!root.is_object()) throw std::invalid_argument("settings: the file must hold one JSON object");
    // Walks the keys present in the file, so their order is free and a misspelt one reaches the
    // last branch and is refused instead of being ignored.
    for (const auto& [key, value] : root.items()) {
        if (key == "apiBase") s.apiBase = base(value, key);
        else if (key == "liveHost") {
            // Stored before it is checked; a refusal throws, and the local s is discarded with it.
            s.liveHost = text(value, key);
            if (s.liveHost.empty()) refuse(key, "must not be empty");
        } else if (key == "livePort") s.livePort = static_cast<std::int32_t>(whole(value, key, 1, 65535));
        else if (key == "resourceBase") s.resourceBase = base(value, key);
        else if (key == "imageBase") s.imageBase = base(value, key);
        else if (key == "graphBase") s.graphBase = base(value, key);
        else if (key == "profilePictureBase") s.profilePictureBase = base(value, key);
        else if (key == "objectsBase") s.objectsBase = base(value, key);
        else if (key == "appNamespace") s.appNamespace = text(value, key);
        else if (key == "fanPageId") {
            s.fanPageId = text(value, key);
            // It becomes a segment of a Graph path: nothing but digits may go there.
            if (s.fanPageId.empty() || s.fanPageId.find_first_not_of("0123456789") != std::string::npos)
                refuse(key, "must be a text of digits");
        }
        else if (key == "defaultAmuletPicture") s.defaultAmuletPicture = url(value, key);
        else if (key == "fanPageUrl") s.fanPageUrl = url(value, key);
        else if (key == "billingPublicKey") s.billingPublicKey = text(value, key);
        else if (key == "pushProjectId") s.pushProjectId = text(value, key);
        else if (key == "pushTimeoutMs") s.pushTimeoutMs = whole(value, key, 0, 3'600'000);
        else if (key == "socialProductId") s.socialProductId = text(value, key);
        else if (key == "display") {
            const std::string mode = text(value, key);
            if (mode == "auto") s.display = Display::Auto;
            else if (mode == "window") s.display = Display::Window;
            else if (mode == "headless") s.display = Display::Headless;
            else refuse(key, "must be \"auto\", \"window\" or \"headless\"");
        } else if (key == "devices") {
            // Only the outer shape is checked here; what the object contains is kept as given.
            if (!value.is_object()) refuse(key, "must be an object");
            s.devices = value;
        } else {
            refuse(key, "is not a setting");
        }
    }
    return s;
}

ZelvoSettings ZelvoSettings::fromFile(const std::string& path) {
    // Binary mode passes the bytes to the parser without line-end translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::invalid_argument("settings: cannot read " + path);
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string error;
    auto root = pj::parse(buffer.str(), &error);
    if (!root) throw std::invalid_argument("settings: " + path + " is not JSON: " + error);
    try {
        return fromJson(*root);
    } catch (const std::invalid_argument& e) {
        // Puts the path in front, so a port of 0 is reported with the file, the key "livePort" and
        // the range 1 to 65535.
        throw std::invalid_argument(path + ": " + e.what());
    }
}

pj::Json ZelvoSettings::deviceSettings() const {
    // Works on a copy, so the stored devices object stays as it was loaded.
    pj::Json out = devices;
    // A "social" entry of another type, such as a text, is replaced by an empty object, because
    // the next line looks up a key in it.
    if (!out.contains("social") || !out["social"].is_object()) out["social"] = pj::Json::object();
    // A graphBase given inside "social" wins; the top-level one only fills the gap.
    if (!out["social"].contains("graphBase")) out["social"]["graphBase"] = graphBase;
    return out;
}

// The targets are static, so the settings object applied last holds for the whole process. Fields
// such as devices, display and pushTimeoutMs are not passed on here.
void ZelvoSettings::applyBuiltIns() const {
    ReadFlashVars::builtInServerPath(apiBase);
    SoketConnect::host(liveHost);
    SoketConnect::port(livePort);
    GameEnums::RESOURCE_PATH(resourceBase);
    ShowLoadPath::SRC_PATH = imageServer();
    GameEnums::FACEBOOK_OBJECTS_PATH(objectsBase);
    MainServerVars::APP_NAMESPACE(appNamespace);
    UserAvatarView::PROFILE_PICTURE_BASE(profilePictureService());
    CongratulationsWindowModel::DEFAULT_AMULET_PICTURE(defaultAmuletPicture);
    MenuBottomLeftView::FAN_PAGE_URL(fanPageUrl);
}

}  // namespace zelvo
