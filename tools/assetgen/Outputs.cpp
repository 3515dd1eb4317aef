/*
 * Renders the manifest's specs into files: atlas sheets with their XML, single pictures, WAV
 * sounds and deflated animations. Each writer builds its file in memory and hands the bytes to
 * writeFile, which makes the folders. Pixels come from drawFrame; samples come from Voice, which
 * carries state from one sample to the next and so must be asked for them in order. Atlas links
 * are the exception, being symbolic links to the written sheet and XML.
 */
#include "Outputs.h"

// jpeglib.h needs FILE declared before it.
#include <cstdio>

#include <jpeglib.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <stdexcept>

#include "Art.h"

namespace assetgen {

using platform::canvas::BitmapData;

namespace {

constexpr int PADDING = 2;
// Limit for either side of a sheet, tested after packing and before the bitmap is made.
constexpr int MAX_SIDE = 4096;

// Works one character at a time, so the ampersand of a replacement is never escaped again.
// Apostrophes can stay, since the attributes are written in double quotes.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char ch : s) {
        switch (ch) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

// Points into the atlas's frame list, which must outlive the items and must not grow or move while
// they are in use.
struct Placed {
    const FrameSpec* frame;
    int x = 0, y = 0;
};

// Shelf packing: frames sorted by height, rows filled left to right.
int pack(std::vector<Placed>& items, int width) {
    // With the tallest first, a row's first frame sets its height. The stable sort keeps manifest
    // order among equal heights. For width 100, frames of 60x40, 50x30 and 30x20 land at (0, 0),
    // (0, 42) and (52, 42), and the height returned is 42 + 30 = 72.
    std::stable_sort(items.begin(), items.end(),
                     [](const Placed& a, const Placed& b) { return a.frame->height > b.frame->height; });
    int x = 0, y = 0, rowHeight = 0;
    for (auto& p : items) {
        // The test for x > 0 keeps a frame at the start of a row where it is, however wide,
        // instead of opening an empty row above it. Padding after the last frame is not counted
        // against the width.
        if (x > 0 && x + p.frame->width > width) {
            x = 0;
            y += rowHeight + PADDING;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.frame->width + PADDING;
        rowHeight = std::max(rowHeight, p.frame->height);
    }
    return y + rowHeight;
}

// Overwrites without blending, which suffices because packed frames do not overlap. There is no
// clipping: the place and the sheet's size from pack must leave room for the whole frame.
void copyInto(BitmapData& atlas, const BitmapData& frame, int x0, int y0) {
    for (int y = 0; y < frame.height(); ++y) {
        const std::uint32_t* src = frame.data() + static_cast<std::size_t>(y) * frame.width();
        std::uint32_t* dst = atlas.data() + static_cast<std::size_t>(y0 + y) * atlas.width() + x0;
        std::copy(src, src + frame.width(), dst);
    }
}

// Low byte first, as WAV wants it: 0x1234 is stored as 34 12. Bits above the lowest 16 are
// dropped.
void put16(std::vector<std::uint8_t>& b, unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
}
void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
// High byte first, the order of the numbers in the sng data; mixing it up with put32 would reverse
// them.
void putBE32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) b.push_back((v >> s) & 0xFF);
}

std::vector<std::uint8_t> deflateRaw(const std::vector<std::uint8_t>& data) {
    z_stream z{};
    // Negative window bits ask for a bare deflate stream without zlib header or checksum, so a
    // reader has to inflate it in raw mode as well.
    if (deflateInit2(&z, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2");
    // deflateBound covers the worst case, so a single call with Z_FINISH can take all the input;
    // any result but Z_STREAM_END is then an error.
    std::vector<std::uint8_t> out(deflateBound(&z, data.size()) + 16);
    z.next_in = const_cast<Bytef*>(data.data());
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    int rc = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    // Frees the stream before the result is tested, so the throw below does not leak it.
    deflateEnd(&z);
    if (rc != Z_STREAM_END) throw std::runtime_error("deflate did not finish");
    return out;
}

// One sample of a voice at time t (seconds) of a sound `len` seconds long.
class Voice {
  public:
    // Keeps a reference, so the spec must outlive the voice. Seeding from the file name, not from
    // a clock, gives sounds with different names their own noise.
    Voice(const SoundSpec& s) : spec_(s), noise_(std::hash<std::string>{}(s.file)) {}

    // Call it once per sample, in rising t: the sweep adds to phase_, and the noisy voices advance
    // noise_ and low_ on each call. An unknown voice throws at the first sample.
    double at(double t, double len) {
        const auto& n = spec_.notes;
        // Indexes past the end wrap round, so with a single note note(1) equals note(0); without
        // notes all are 440 Hz.
        auto note = [&](std::size_t i) { return n.empty() ? 440.0 : n[i % n.size()]; };
        const double tau = 2 * std::numbers::pi;
        const std::string& v = spec_.voice;
        if (v == "chime") {  // the notes one after another, each ringing out
            double step = len / std::max<std::size_t>(1, n.size());
            // Clamped to the last note in case rounding takes t / step up to the count. With three
            // notes in 1.5 s the step is 0.5, so t = 0.7 plays note 1 at local time 0.2.
            std::size_t i = std::min<std::size_t>(n.size() ? n.size() - 1 : 0, std::size_t(t / step));
            double local = t - i * step;
            return std::sin(tau * note(i) * local) * std::exp(-local * 5) +
                   0.3 * std::sin(tau * 2 * note(i) * local) * std::exp(-local * 9);
        }
        if (v == "click") {  // a short bright tick
            return (std::sin(tau * note(0) * t) + white() * 0.4) * std::exp(-t * 60);
        }
        if (v == "sweep") {  // a glide from the first note to the second
            double f = note(0) + (note(1) - note(0)) * (t / len);
            // The phase is summed sample by sample because sin(tau * f * t) with a changing f
            // glides too far: from 400 to 800 Hz it would end at 1200.
            phase_ += tau * f / RATE;
            return std::sin(phase_) * std::sin(std::numbers::pi * t / len);
        }
        if (v == "whoosh") {  // noise swelling and falling
            // A simple low-pass filter: low_ moves 8% of the way to a new random value each
            // sample, which dulls the noise and shrinks it, hence the factor 3 below.
            low_ += (white() - low_) * 0.08;
            return low_ * 3 * std::sin(std::numbers::pi * t / len);
        }
        if (v == "wood") {  // knocks at the first note's rate
            // The floor of 1 avoids dividing by zero and makes knocks at least one per second; a
            // first note of 8 gives one every 0.125 s.
            double period = 1.0 / std::max(1.0, note(0));
            double local = std::fmod(t, period);
            return std::sin(tau * note(1) * local) * std::exp(-local * 40);
        }
        if (v == "hum") {  // a steady loop: a rumble with a beat, even over the whole file
            low_ += (white() - low_) * 0.05;
            // Swings between 0.2 and 1.0, so the hum never falls silent.
            double beat = 0.6 + 0.4 * std::sin(tau * note(1) * t);
            return (0.5 * std::sin(tau * note(0) * t) + low_ * 2) * beat;
        }
        if (v == "music") {  // a melody of the notes over a drone, as long as the file
            double step = 0.25;
            std::size_t i = std::size_t(t / step);
            double local = t - i * step;
            // The index wraps in note, so the melody repeats: five notes of 0.25 s start over
            // every 1.25 s.
            double melody = std::sin(tau * note(i) * t) * std::exp(-local * 3);
            double drone = 0.3 * std::sin(tau * note(0) / 2 * t) + 0.2 * std::sin(tau * note(0) * 0.75 * t);
            return 0.7 * melody + drone;
        }
        throw std::runtime_error(spec_.file + ": unknown voice " + v);
    }

    // writeSound must sample at this same rate, since the sweep turns frequency into a phase step
    // with it.
    static constexpr int RATE = 22050;

  private:
    double white() { return std::uniform_real_distribution<double>(-1, 1)(noise_); }
    const SoundSpec& spec_;
    std::mt19937 noise_;
    double phase_ = 0, low_ = 0;
};

}  // namespace

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this one test also covers a path that
    // could not be opened.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void writeAtlas(const AtlasSpec& atlas, const std::string& root) {
    std::vector<Placed> items;
    long area = 0;
    int widest = 0;
    for (const auto& f : atlas.frames) {
        items.push_back({&f});
        area += long(f.width + PADDING) * (f.height + PADDING);
        widest = std::max(widest, f.width);
    }
    // Aims at a roughly square sheet, 15% wider than the padded area's side to allow for gaps in
    // the rows. An area of 260100 has side 510, giving 586 + 1 = 587. The 2048 cap yields to a
    // frame that is wider still, as pack needs room for the widest.
    int width = std::max(widest, std::min(2048, int(std::sqrt(double(area)) * 1.15) + 1));
    int height = pack(items, width);
    if (width > MAX_SIDE || height > MAX_SIDE) throw std::runtime_error(atlas.name + ": too large to pack");
    BitmapData picture(width, height, true, 0);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas imagePath=\"" +
                      xmlEscape(atlas.name) + ".png\">\n";
    // Safe to reorder only now that each item carries its place. The XML comes out in plain string
    // order, where "f_10" precedes "f_2", so numbered names need leading zeros to stay in
    // sequence.
    std::sort(items.begin(), items.end(),
              [](const Placed& a, const Placed& b) { return a.frame->name < b.frame->name; });
    for (const auto& p : items) {
        copyInto(picture, drawFrame(*p.frame), p.x, p.y);
        xml += "  <SubTexture name=\"" + xmlEscape(p.frame->name) + "\" x=\"" + std::to_string(p.x) +
               "\" y=\"" + std::to_string(p.y) + "\" width=\"" + std::to_string(p.frame->width) +
               "\" height=\"" + std::to_string(p.frame->height) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    // Both files share folder and base name, because imagePath holds the bare file name.
    std::string base = root + "/" + atlas.dir + "/" + atlas.name;
    writeFile(base + ".png", picture.encodePNG());
    writeFile(base + ".xml", std::vector<std::uint8_t>(xml.begin(), xml.end()));
}

void linkAtlas(const AtlasSpec& atlas, const std::string& root, const std::string& link) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(root) / link;
    fs::create_directories(folder);
    for (const char* ext : {".png", ".xml"}) {
        const fs::path file = folder / (atlas.name + ext);
        const fs::path target = fs::path(root) / atlas.dir / (atlas.name + ext);
        // create_symlink fails if the name is taken, so a link from an earlier run has to go
        // first; removing a link leaves its target alone.
        fs::remove(file);
        // The target is stored relative to the link's folder, so the output tree can be moved as a
        // whole: from "c" to "a/b" it reads "../a/b/" plus the file name.
        fs::create_symlink(fs::relative(target, folder), file);
    }
}

namespace {

// A JPEG file of the picture (quality 90), its pixels laid over white: JPEG keeps no alpha.
std::vector<std::uint8_t> encodeJPEG(const platform::canvas::BitmapData& picture) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // Has to be set before jpeg_create_compress, which already reports errors through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // The library allocates and grows this buffer; out and size are final only after
    // jpeg_finish_compress, and the caller then frees it.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Picks its defaults from in_color_space, so it follows that field and precedes the quality
    // setting.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(std::size_t(picture.width()) * 3);
    const auto& pixels = picture.pixels();
    while (info.next_scanline < info.image_height) {
        const std::uint32_t* line = pixels.data() + std::size_t(info.next_scanline) * std::size_t(picture.width());
        for (int x = 0; x < picture.width(); ++x) {
            const std::uint32_t argb = line[x];
            // Adding the uncovered share of white is a full blend only for premultiplied pixels,
            // where no channel exceeds alpha. Red at alpha 128 is stored as 128, giving 128 + 127
            // = 255, with 127 in green and blue.
            const unsigned white = 255 - (argb >> 24);
            row[std::size_t(x) * 3] = static_cast<unsigned char>(((argb >> 16) & 0xFF) + white);
            row[std::size_t(x) * 3 + 1] = static_cast<unsigned char>(((argb >> 8) & 0xFF) + white);
            row[std::size_t(x) * 3 + 2] = static_cast<unsigned char>((argb & 0xFF) + white);
        }
        JSAMPROW rows[] = {row.data()};
        // Advances next_scanline, which is what ends the loop.
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

}  // namespace

// The ending of the name alone picks the encoding, and the match is case-sensitive.
void writePicture(const PictureSpec& picture, const std::string& root) {
    const auto drawn = drawFrame(picture.frame);
    const std::string& name = picture.frame.name;
    // A picture named ".jpg" is a JPEG file, as the image server gives such pictures.
    writeFile(root + "/" + picture.dir + "/" + name,
              name.ends_with(".jpg") || name.ends_with(".jpeg") ? encodeJPEG(drawn) : drawn.encodePNG());
}

void writeSound(const SoundSpec& sound, const std::string& root) {
    const int rate = Voice::RATE;
    // The product is taken in 64 bits: 100000 ms * 22050 is 2205000000, beyond a 32-bit int.
    const int samples = int(std::int64_t(sound.ms) * rate / 1000);
    const double len = double(samples) / rate;
    Voice voice(sound);
    std::vector<double> wave(static_cast<std::size_t>(samples));
    // Starts just above zero so that a silent wave can still be divided by it. The scaling needs
    // the peak of the whole sound, hence a first pass that only collects samples.
    double peak = 1e-9;
    for (int i = 0; i < samples; ++i) {
        wave[i] = voice.at(double(i) / rate, len);
        peak = std::max(peak, std::fabs(wave[i]));
    }
    std::vector<std::uint8_t> b;
    const std::uint32_t dataBytes = std::uint32_t(samples) * 2;
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk and 8 of the data
    // chunk's header make 36, plus the samples.
    put32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);  // PCM
    put16(b, 1);  // mono
    put32(b, rate);
    // Bytes per second, then bytes per sample and bits per sample; the three must agree with
    // 16-bit mono.
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, dataBytes);
    // Short ramps at both ends, so that no pass starts or stops with a click.
    const int ramp = std::min(samples / 4, rate / 200);
    for (int i = 0; i < samples; ++i) {
        double env = 1;
        // The ramp is 110 samples, about 5 ms, or a quarter of a shorter sound. Below four samples
        // it is 0, and neither branch divides by it.
        if (i < ramp) env = double(i) / ramp;
        if (samples - 1 - i < ramp) env = double(samples - 1 - i) / ramp;
        // The loudest sample outside the ramps reaches gain * 32767, so 0.6 gives 19660. A gain
        // above 1 would not fit 16 bits.
        auto v = static_cast<std::int16_t>(std::lround(wave[i] / peak * sound.gain * env * 32767));
        put16(b, static_cast<std::uint16_t>(v));
    }
    writeFile(root + "/" + sound.dir + "/" + sound.file, b);
}

void writeSng(const SngSpec& sng, const std::string& root) {
    FrameSpec base;
    base.name = sng.file;
    // The base reaches from the origin to the far edge of the animated region: a width of 100 at
    // xOffset 20 needs 120.
    base.width = sng.width + sng.xOffset;
    base.height = sng.height + sng.yOffset;
    base.shape = "disc";
    base.color = sng.color;
    // An empty label is turned into "-", the mark for drawing none.
    base.label = sng.label.empty() ? "-" : sng.label;
    std::vector<std::uint8_t> data;
    putBE32(data, 2);
    putBE32(data, std::uint32_t(sng.frames));
    putBE32(data, std::uint32_t(sng.fps));
    putBE32(data, std::uint32_t(sng.width));
    putBE32(data, std::uint32_t(sng.height));
    auto basePng = drawFrame(base).encodePNG();
    // Each PNG is preceded by its byte length, so a reader can step from one to the next.
    putBE32(data, std::uint32_t(basePng.size()));
    data.insert(data.end(), basePng.begin(), basePng.end());
    putBE32(data, std::uint32_t(sng.xOffset));
    putBE32(data, std::uint32_t(sng.yOffset));
    for (int i = 0; i < sng.frames; ++i) {
        FrameSpec f;
        f.name = sng.file;
        // Halves both sides for the partial frame, rounding down: 101 becomes 50.
        f.width = i == sng.partial ? sng.width / 2 : sng.width;
        f.height = i == sng.partial ? sng.height / 2 : sng.height;
        f.shape = "wheel";
        f.color = sng.color;
        f.index = i;
        f.count = sng.frames;
        f.label = "-";
        auto png = drawFrame(f).encodePNG();
        putBE32(data, std::uint32_t(png.size()));
        data.insert(data.end(), png.begin(), png.end());
    }
    writeFile(root + "/" + sng.dir + "/" + sng.file, deflateRaw(data));
}

}  // namespace assetgen
