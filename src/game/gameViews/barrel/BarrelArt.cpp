#include "gameViews/barrel/BarrelArt.h"

#include <cstdio>

namespace zelvo {

namespace {

BarrelArt::Source& installed() {
    static BarrelArt::Source source;
    return source;
}

}  // namespace

void BarrelArt::install(Source source) { installed() = std::move(source); }

std::shared_ptr<platform::display::Image> BarrelArt::picture(const std::string& frame) {
    return installed().picture ? installed().picture(frame) : nullptr;
}

std::shared_ptr<platform::display::MovieClip> BarrelArt::movie(const std::string& prefix) {
    return installed().movie ? installed().movie(prefix) : nullptr;
}

std::string BarrelArt::winLine(int line) {
    char name[32];
    std::snprintf(name, sizeof name, "game_winline_%02d.png", line);
    return name;
}

}  // namespace zelvo
