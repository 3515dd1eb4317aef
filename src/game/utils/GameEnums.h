#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// Three statics of the launch parameters.
class GameEnums {
public:
    // The built-in base of the social network's Open Graph objects (a setting).
    static constexpr const char* DEFAULT_FACEBOOK_OBJECTS_PATH = "http://127.0.0.1:8080/";

    // The base of the URLs of the Open Graph objects that share posts point to ("objectPath").
    static const std::string& FACEBOOK_OBJECTS_PATH();
    static void FACEBOOK_OBJECTS_PATH(std::string value);
    // The base of resources fetched from the web ("resourceUrl"); "" by default.
    static const std::string& RESOURCE_PATH();
    static void RESOURCE_PATH(std::string value);
    // The id of the good-points amulet ("goodZelvoId"); 0 by default.
    static std::int32_t GOOD_ZELVO_AMULET_ID();
    static void GOOD_ZELVO_AMULET_ID(std::int32_t value);
};

}  // namespace zelvo
