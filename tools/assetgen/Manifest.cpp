/*
 * Turns the parsed JSON manifest into flat lists of specs with its groups already expanded.
 * Options are layered: an atlas object's own options fill a default frame, each entry starts from
 * a copy of it, and the entry's options are read over that copy. Frames of every form pass the
 * same check once the layering is done, and an atlas tests its names for repeats after expansion,
 * so a clash between a series and a single frame is found too.
 */
#include "Manifest.h"

#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>

namespace assetgen {

namespace {

[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Puts n into a printf pattern that takes one int: "coin_%02d.png" with 7 gives "coin_07.png".
std::string formatted(const std::string& pattern, int n) {
    char buf[256];
    std::snprintf(buf, sizeof buf, pattern.c_str(), n);
    return buf;
}

// The options every form shares: shape, colour, label and the rest.
void readOptions(const Json& o, FrameSpec& f, const std::string& where) {
    // A missing key leaves its field as it came in, which is what lets callers pass a frame that
    // already holds defaults. Keys not named here are passed over, so the same object can also
    // carry "stem", "series" or "frames".
    if (o.contains("shape")) f.shape = o.at("shape").get<std::string>();
    if (o.contains("color")) f.color = parseColor(o.at("color").get<std::string>());
    if (o.contains("alpha")) f.alpha = o.at("alpha").get<double>();
    if (o.contains("label")) f.label = o.at("label").get<std::string>();
    if (o.contains("font")) f.font = o.at("font").get<std::string>();
    if (o.contains("state")) f.state = o.at("state").get<std::string>();
    if (o.contains("values")) {
        const Json& v = o.at("values");
        if (!v.is_array() || v.empty()) fail(where, "values must be a list of labels");
        // The new list replaces an inherited one instead of adding to it. Strings go in without
        // quotes and other values as their JSON text, so ["x2", 500] becomes "x2" and "500".
        f.values.clear();
        for (const auto& value : v) f.values.push_back(value.is_string() ? value.get<std::string>() : value.dump());
    }
    if (o.contains("labelAt")) f.labelAt = o.at("labelAt").get<double>();
    if (o.contains("paylines")) {
        const Json& lines = o.at("paylines");
        // An empty list passes here, unlike for values, so an entry can drop the lines it
        // inherited.
        if (!lines.is_array()) fail(where, "paylines must be a list of lines");
        f.paylines.clear();
        for (const auto& line : lines) f.paylines.push_back(line.get<std::vector<int>>());
    }
    if (o.contains("inset")) {
        const Json& b = o.at("inset");
        // The count is tested first because operator[] on a const JSON array does no bounds check.
        if (!b.is_array() || b.size() != 4) fail(where, "inset must be [x, y, width, height]");
        f.inset = std::array<int, 4>{b[0].get<int>(), b[1].get<int>(), b[2].get<int>(), b[3].get<int>()};
    }
    if (o.contains("goods")) {
        f.goods = o.at("goods").get<std::string>();
        if (f.goods != "coins" && f.goods != "spins") fail(where, "goods must be \"coins\" or \"spins\"");
    }
    if (o.contains("size")) {
        const Json& s = o.at("size");
        if (!s.is_array() || s.size() != 2) fail(where, "size must be [width, height]");
        f.width = s[0].get<int>();
        f.height = s[1].get<int>();
    }
    if (o.contains("grid")) {
        const Json& g = o.at("grid");
        if (!g.is_array() || g.size() != 4) fail(where, "grid must be [x, y, width, height]");
        f.grid = std::array<int, 4>{g[0].get<int>(), g[1].get<int>(), g[2].get<int>(), g[3].get<int>()};
        // A nine-slice frame is as large as its corners and centre unless told otherwise.
        if (!o.contains("size")) {
            // Only a size in this same object counts; a width and height already in f, inherited
            // or given by position, are replaced. Corners are taken as equal on opposite sides:
            // grid [10, 12, 20, 8] gives 2 * 10 + 20 = 40 by 2 * 12 + 8 = 32.
            f.width = 2 * (*f.grid)[0] + (*f.grid)[2];
            f.height = 2 * (*f.grid)[1] + (*f.grid)[3];
        }
    }
}

// Must run after all options are merged, since defaults, a size or a grid may each supply what is
// tested here.
void check(const FrameSpec& f, const std::string& where) {
    if (f.name.empty()) fail(where, "a frame without a name");
    if (f.width <= 0 || f.height <= 0) fail(where, f.name + ": no size");
    // Only the presence of a shape is tested; an unknown one is reported later, by drawFrame.
    if (f.shape.empty()) fail(where, f.name + ": no shape");
}

// Picks the form by JSON type and then by key, with "stem" tested before "series". The result can
// be empty only for a state set whose list of states is empty.
std::vector<FrameSpec> expand(const Json& item, const FrameSpec& defaults, const std::string& where) {
    std::vector<FrameSpec> out;
    if (item.is_array()) {
        // [name, width, height, shape, {options}]
        if (item.size() < 4) fail(where, "a frame is [name, width, height, shape, {options}]");
        FrameSpec f = defaults;
        f.name = item[0].get<std::string>();
        f.width = item[1].get<int>();
        f.height = item[2].get<int>();
        f.shape = item[3].get<std::string>();
        // Read last, so an option such as size or shape wins over the value given by position.
        if (item.size() > 4) readOptions(item[4], f, where + " " + f.name);
        out.push_back(f);
    } else if (item.is_object() && item.contains("stem")) {
        // A button state set: <stem>_<state><ext> for each state.
        FrameSpec base = defaults;
        readOptions(item, base, where);
        const std::string stem = item.at("stem").get<std::string>();
        const std::string ext = item.value("ext", std::string(".png"));
        // The stem stands in only when neither the defaults nor the entry gave a label. A label of
        // "-" is not empty, so it survives and keeps the buttons blank.
        if (base.label.empty()) base.label = stem;
        for (const auto& s : item.at("states")) {
            FrameSpec f = base;
            // The state from the list overrides any "state" option. Stem "play" with state "over"
            // and no ext becomes "play_over.png".
            f.state = s.get<std::string>();
            f.name = stem + "_" + f.state + ext;
            out.push_back(f);
        }
    } else if (item.is_object() && item.contains("series")) {
        // A numbered series: printf pattern from `from` to `to`, in name order.
        FrameSpec base = defaults;
        readOptions(item, base, where);
        const std::string pattern = item.at("series").get<std::string>();
        const int from = item.at("from").get<int>();
        const int to = item.at("to").get<int>();
        if (to < from) fail(where, pattern + ": empty series");
        const Json* lines = item.contains("lines") ? &item.at("lines") : nullptr;
        for (int n = from; n <= to; ++n) {
            FrameSpec f = base;
            f.name = formatted(pattern, n);
            // The name uses n itself while index starts at 0: from 3 to 7 gives names numbered 3
            // to 7, indexes 0 to 4 and a count of 5.
            f.index = n - from;
            f.count = to - from + 1;
            if (lines) {
                // The count is the same on each pass, so a mismatch fails on the first one, before
                // any line is indexed.
                if (static_cast<int>(lines->size()) != f.count) fail(where, pattern + ": one line per frame");
                f.line = (*lines)[static_cast<std::size_t>(f.index)].get<std::vector<int>>();
            }
            out.push_back(f);
        }
    } else {
        fail(where, "a frame is an array, a state set {stem} or a series {series}");
    }
    for (const auto& f : out) check(f, where);
    return out;
}

}  // namespace

std::uint32_t parseColor(const std::string& text) {
    if (text.size() != 7 || text[0] != '#') throw std::runtime_error("colour must be #rrggbb: " + text);
    // Skips the "#" and reads base 16, so "#ff8000" gives 0xFF8000, with nothing in the top byte;
    // opacity is kept apart, in alpha.
    return static_cast<std::uint32_t>(std::stoul(text.substr(1), nullptr, 16));
}

Manifest readManifest(const Json& root) {
    Manifest m;
    for (const auto& a : root.at("atlases")) {
        AtlasSpec atlas;
        atlas.name = a.at("name").get<std::string>();
        atlas.dir = a.at("dir").get<std::string>();
        FrameSpec defaults;
        readOptions(a, defaults, atlas.name);
        // Starts afresh for each atlas, so two atlases may use the same frame name.
        std::set<std::string> seen;
        for (const auto& item : a.at("frames")) {
            for (auto& f : expand(item, defaults, atlas.name)) {
                // The name has to be recorded before the frame is moved from on the next line.
                if (!seen.insert(f.name).second) fail(atlas.name, "frame " + f.name + " twice");
                atlas.frames.push_back(std::move(f));
            }
        }
        // Tested on the expanded list, because a state set without states adds nothing.
        if (atlas.frames.empty()) fail(atlas.name, "an atlas without frames");
        m.atlases.push_back(std::move(atlas));
    }
    // Held in a variable because items() only refers to its object; called on a temporary, it
    // would leave the loop reading a destroyed value.
    const Json atlasLinks = root.value("atlasLinks", Json::object());
    for (const auto& [dir, links] : atlasLinks.items()) m.atlasLinks[dir] = links.get<std::vector<std::string>>();
    for (const auto& p : root.value("pictures", Json::array())) {
        PictureSpec pic;
        pic.dir = p.at("dir").get<std::string>();
        // Pictures get plain built-in defaults, not those of an atlas. Just the first expanded
        // frame is kept, so a series here yields one picture.
        auto frames = expand(p.at("frame"), FrameSpec{}, "pictures");
        pic.frame = frames.at(0);
        m.pictures.push_back(std::move(pic));
    }
    for (const auto& a : root.value("amulets", Json::array())) {
        // amulet_<id>_<size>.png of each size it names (all three by default), at the size's box.
        static const std::map<std::string, int> SIDES = {{"small", 28}, {"middle", 38}, {"big", 78}};
        const int id = a.at("id").get<int>();
        const auto sizes = a.value("sizes", std::vector<std::string>{"small", "middle", "big"});
        for (const auto& size : sizes) {
            const auto side = SIDES.find(size);
            if (side == SIDES.end()) fail("amulet " + std::to_string(id), "unknown size " + size);
            PictureSpec pic;
            pic.dir = "amulets";
            pic.frame.name = "amulet_" + std::to_string(id) + "_" + size + ".png";
            // Box and label are set before the options are read, so an entry can override both.
            // The shape has no default and must come from the entry, or check fails.
            pic.frame.width = pic.frame.height = side->second;
            pic.frame.label = std::to_string(id);
            readOptions(a, pic.frame, pic.frame.name);
            check(pic.frame, "amulets");
            m.pictures.push_back(std::move(pic));
        }
    }
    // Like "atlases", this key is required; the other lists may be left out and then count as
    // empty.
    for (const auto& s : root.at("sounds")) {
        SoundSpec snd;
        snd.file = s.at("file").get<std::string>();
        snd.dir = s.at("dir").get<std::string>();
        snd.voice = s.at("voice").get<std::string>();
        snd.ms = s.at("ms").get<int>();
        snd.notes = s.value("notes", std::vector<double>{});
        snd.gain = s.value("gain", 0.6);
        if (snd.ms <= 0) fail(snd.file, "a sound needs a length");
        m.sounds.push_back(std::move(snd));
    }
    for (const auto& s : root.value("sng", Json::array())) {
        SngSpec sng;
        sng.file = s.at("file").get<std::string>();
        sng.dir = s.at("dir").get<std::string>();
        sng.width = s.at("width").get<int>();
        sng.height = s.at("height").get<int>();
        sng.xOffset = s.at("xOffset").get<int>();
        sng.yOffset = s.at("yOffset").get<int>();
        sng.frames = s.at("frames").get<int>();
        sng.fps = s.value("fps", 20);
        sng.color = parseColor(s.at("color").get<std::string>());
        sng.label = s.value("label", std::string());
        // Frames are numbered from 0, so -1 matches none and all records cover the full region.
        sng.partial = s.value("partial", -1);
        m.sng.push_back(std::move(sng));
    }
    return m;
}

}  // namespace assetgen
