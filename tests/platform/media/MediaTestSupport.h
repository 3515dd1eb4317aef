/*
 * Makes the inputs of the media tests in memory, as packed streams, pictures, sounds and base64
 * text, and lends a test a folder or an environment variable for a while. The makers are plain
 * functions that keep nothing between calls. TempDir and ScopedEnv undo their work in their
 * destructors, so a test declares them before whatever relies on them.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace media_test {

inline std::vector<std::uint8_t> rawDeflate(const std::vector<std::uint8_t>& data) {
    z_stream zs{};
    // The negative window size asks zlib for a bare DEFLATE stream, with neither the zlib header
    // nor the checksum at its end.
    deflateInit2(&zs, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst case, so the single call with Z_FINISH below has room to finish
    // the stream; the buffer is then cut to what was written.
    std::vector<std::uint8_t> out(deflateBound(&zs, static_cast<uLong>(data.size())));
    zs.next_in = const_cast<Bytef*>(data.data());
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

// An RGBA picture with straight alpha, encoded by SDL_image as PNG (or JPEG).
inline std::vector<std::uint8_t> encodePicture(int w, int h, const std::vector<std::uint32_t>& argb, bool jpeg = false) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < h; ++y) {
        // Rows are found by pitch, counted in bytes, because SDL may pad a row beyond w * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < w; ++x) row[x] = argb[static_cast<std::size_t>(y * w + x)];
    }
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(w * h * 8 + 4096));
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    // The 0 leaves the stream open, as its position is read afterwards to learn the length of the
    // file.
    if (jpeg) IMG_SaveJPG_RW(s, rw, 0, 95);
    else IMG_SavePNG_RW(s, rw, 0);
    buf.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return buf;
}

// A 16-bit stereo WAV of silence-ish samples.
inline std::vector<std::uint8_t> wavBytes(int ms, int rate = 44100) {
    // Widened before multiplying: 60,000 ms at 44,100 Hz is 2,646,000,000, more than a 32-bit int
    // holds.
    std::uint32_t frames = static_cast<std::uint32_t>(static_cast<std::int64_t>(rate) * ms / 1000);
    // Two channels of two bytes each.
    std::uint32_t dataLen = frames * 4;
    std::vector<std::uint8_t> b;
    b.reserve(44 + dataLen);
    auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i))); };
    auto u16 = [&](std::uint16_t v) { b.push_back(static_cast<std::uint8_t>(v)); b.push_back(static_cast<std::uint8_t>(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(t[i])); };
    // The RIFF size leaves out its own first 8 bytes, so the 44-byte header counts as 36.
    tag("RIFF"); u32(36 + dataLen); tag("WAVE");
    tag("fmt "); u32(16); u16(1); u16(2); u32(static_cast<std::uint32_t>(rate)); u32(static_cast<std::uint32_t>(rate) * 4); u16(4); u16(16);
    tag("data"); u32(dataLen);
    for (std::uint32_t i = 0; i < frames; ++i) { u16(static_cast<std::uint16_t>(i % 64)); u16(static_cast<std::uint16_t>(i % 64)); }
    return b;
}

// A folder of its own under the system's temporary folder, removed at the end of the test.
class TempDir {
public:
    TempDir() {
        // mkdtemp replaces the six X characters in place, which is why the name is built in a
        // writable string.
        std::string tmpl = (std::filesystem::temp_directory_path() / "zelvo-media-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    std::string write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::string p = (path_ / name).string();
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // when its path is returned.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // Only builds the name and creates nothing, so a test can make a pipe there or leave the file
    // missing.
    std::string path(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// Three bytes become four digits, and a short last group is padded with '='. The single byte 0x01
// gives "AQ==".
inline std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t v = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) v |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) v |= bytes[i + 2];
        out += digits[(v >> 18) & 63];
        out += digits[(v >> 12) & 63];
        out += i + 1 < bytes.size() ? digits[(v >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? digits[v & 63] : '=';
    }
    return out;
}

// Sets an environment variable for the length of a test (while no other thread runs).
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, as setenv may invalidate the pointer. An unset variable stays
        // apart from an empty one, so the destructor knows whether to restore or remove it.
        if (const char* old = std::getenv(name)) old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_.c_str(), old_->c_str(), 1);
        else unsetenv(name_.c_str());
    }

private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace media_test
