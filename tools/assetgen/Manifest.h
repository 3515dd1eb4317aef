#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

using Json = nlohmann::ordered_json;

// One picture to draw: a frame of an atlas or a picture of its own.
struct FrameSpec {
    std::string name;
    int width = 0;
    int height = 0;
    std::string shape;
    std::uint32_t color = 0x808080;
    double alpha = 1.0;
    std::string label;                       // drawn when the frame is large enough; "-" for none
    std::string state;                       // the button state it shows ("on", "over", ...), or ""
    std::string font;                        // "title" for the decorative font, else Arial
    std::optional<std::array<int, 4>> grid;  // nine-slice centre (x, y, width, height)
    int index = 0;                           // place in its series, 0-based
    int count = 1;                           // length of its series
    std::vector<int> line;                   // win line: the face (0..2) of each drum
    std::vector<std::string> values;         // value wheel: the label of each sector, clockwise from the top
    double labelAt = 0.75;                   // value wheel: the labels' distance from the centre, by radius
    std::vector<std::vector<int>> paylines;  // pay table: the face (0..2) of each drum, for each line
    std::optional<std::array<int, 4>> inset; // scene: a light panel (x, y, width, height) for dark text
    std::string goods;                       // sale content: "coins" or "spins", drawn under its heading
};

struct AtlasSpec {
    std::string name;  // file base name: <name>.xml and <name>.png
    std::string dir;   // folder under the output root
    std::vector<FrameSpec> frames;
};

struct PictureSpec {
    std::string dir;
    FrameSpec frame;  // written as <dir>/<frame.name>
};

struct SoundSpec {
    std::string file;  // <dir>/<file>
    std::string dir;
    std::string voice;
    int ms = 500;
    std::vector<double> notes;
    double gain = 0.6;
};

struct SngSpec {
    std::string file;
    std::string dir;
    int width = 0, height = 0, xOffset = 0, yOffset = 0;
    int frames = 0;
    int fps = 20;
    std::uint32_t color = 0x808080;
    std::string label;
    int partial = -1;  // the frame whose record covers only the region's top-left quarter
};

struct Manifest {
    std::vector<AtlasSpec> atlases;
    // For an atlas folder, the other folders (under the output root, "." for the root itself)
    // where its atlases are linked as well: a device that reads its atlases there finds the same
    // files.
    std::map<std::string, std::vector<std::string>> atlasLinks;
    std::vector<PictureSpec> pictures;
    std::vector<SoundSpec> sounds;
    std::vector<SngSpec> sng;
};

// Reads the manifest, expanding its groups (state sets, numbered series) into single frames.
// Throws std::runtime_error with the place of the fault on anything malformed, and on a frame
// name that occurs twice in one atlas.
Manifest readManifest(const Json& root);

std::uint32_t parseColor(const std::string& text);

}  // namespace assetgen
