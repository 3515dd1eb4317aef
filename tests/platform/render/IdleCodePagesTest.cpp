#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/IdleCodePages.h"
#include "platform/render/Renderer.h"

using namespace platform::render;

namespace {

// Resident kB of the mapping that starts at `start`, from the process's smaps; -1 when absent.
long residentKb(std::uintptr_t start) {
    std::ifstream in("/proc/self/smaps");
    std::ostringstream header;
    header << std::hex << start << "-";
    std::string line;
    bool inside = false;
    while (std::getline(in, line)) {
        if (line.rfind(header.str(), 0) == 0) {
            inside = true;
        } else if (inside && line.rfind("Rss:", 0) == 0) {
            return std::stol(line.substr(4));
        }
    }
    return -1;
}

SDL_Color rgba(int r, int g, int b, int a) {
    return SDL_Color{static_cast<Uint8>(r), static_cast<Uint8>(g), static_cast<Uint8>(b), static_cast<Uint8>(a)};
}

QuadVertices rectQuad(float x, float y, float w, float h, SDL_Color c) {
    return QuadVertices{{{{x, y}, c, {0, 0}}, {{x + w, y}, c, {1, 0}}, {{x, y + h}, c, {0, 1}}, {{x + w, y + h}, c, {1, 1}}}};
}

}  // namespace

TEST(IdleCodePages, FindsOnlyCleanCodeAndReadOnlyMappingsOfTheLibrary) {
    const std::string smaps =
        "7f0000000000-7f0000100000 r--p 00000000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
        "Rss:                 400 kB\n"
        "Private_Dirty:         0 kB\n"
        "7f0000100000-7f0000400000 r-xp 00100000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
        "Size:               12288 kB\n"
        "Rss:                 9000 kB\n"
        "Shared_Dirty:          0 kB\n"
        "Private_Dirty:         0 kB\n"
        "Anonymous:             0 kB\n"
        "Swap:                  0 kB\n"
        "VmFlags: rd ex mr mw me\n"
        // A page written (a breakpoint, a text relocation): its private copy must stay.
        // Read-only after its relocation (written once at the load): its pages are the process's own.
        "7f0000400000-7f0000480000 r--p 00400000 08:01 42 /usr/lib/libLLVM-15.so.1\n"
        "Rss:                 512 kB\n"
        "Private_Dirty:       512 kB\n"
        "7f0000500000-7f0000600000 r-xp 00000000 08:01 43 /usr/lib/libLLVM-other.so\n"
        "Rss:                   8 kB\n"
        "Private_Dirty:         4 kB\n"
        "Anonymous:             4 kB\n"
        "7f0000600000-7f0000700000 r-xp 00000000 08:01 44 /usr/lib/libc.so.6\n"
        "Rss:                 100 kB\n"
        "Private_Dirty:         0 kB\n"
        "7f0000700000-7f0000800000 rwxp 00000000 08:01 45 /usr/lib/libLLVM-jit.so\n"
        "Private_Dirty:         0 kB\n"
        "7f0000800000-7f0000900000 r-xp 00000000 00:00 0 \n"
        "Rss:                   4 kB\n"
        "not a header line at all\n"
        "zz-yy r-xp 00000000 08:01 46 /usr/lib/libLLVM-broken.so\n"
        // The last mapping of the file, with no lines after its header's fields.
        "7f0000a00000-7f0000b00000 r-xp 00000000 08:01 47 /opt/mesa/libLLVM.so.17\n";
    const IdleCodePages pages = IdleCodePages::parse("libLLVM", smaps);
    ASSERT_EQ(pages.ranges().size(), 3u);
    EXPECT_EQ(pages.ranges()[0].start, 0x7f0000000000u);
    EXPECT_EQ(pages.ranges()[0].bytes, 0x100000u);
    EXPECT_EQ(pages.ranges()[1].start, 0x7f0000100000u);
    EXPECT_EQ(pages.ranges()[1].bytes, 0x300000u);
    EXPECT_EQ(pages.ranges()[1].path, "/usr/lib/libLLVM-15.so.1");
    EXPECT_EQ(pages.ranges()[2].path, "/opt/mesa/libLLVM.so.17");

    EXPECT_TRUE(IdleCodePages::parse("", smaps).empty());
    EXPECT_TRUE(IdleCodePages::parse("libLLVM", "").empty());
    EXPECT_TRUE(IdleCodePages::find("libLLVM", "/nonexistent/smaps").empty());
}

// The shader compiler's code leaves the resident memory, and the next new drawing state (which
// compiles a shader) still draws right, the code coming back from the library's file.
TEST(IdleCodePages, ReleasedCompilerCodeComesBackWhenAShaderIsCompiled) {
    Renderer renderer(RendererOptions{TargetKind::Headless, 32, 32});
    renderer.clear(0xFF000000);
    renderer.batcher().add(BatchState{}, rectQuad(0, 0, 32, 32, rgba(0, 0, 255, 255)));
    (void)renderer.readPixels();

    const IdleCodePages compiler = IdleCodePages::find("libLLVM");
    if (compiler.empty()) GTEST_SKIP() << "the GL driver loads no LLVM here";
    long before = 0;
    for (const auto& r : compiler.ranges()) before += residentKb(r.start);
    compiler.release();
    long after = 0;
    for (const auto& r : compiler.ranges()) after += residentKb(r.start);
    EXPECT_GT(before, 1024);
    EXPECT_LT(after, before / 4) << "before " << before << " kB";

    // Blending by multiplying compiles a drawing state this renderer has not met yet.
    renderer.clear(0xFF804020);
    BatchState multiply;
    multiply.blend = BlendMode::Multiply;
    renderer.batcher().add(multiply, rectQuad(0, 0, 8, 8, rgba(0x80, 0xFF, 0, 0xFF)));
    const std::uint32_t p = renderer.readPixels().at(4, 4);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 0x40, 1);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 0x40, 1);
    EXPECT_NEAR(static_cast<int>(p & 0xFF), 0, 1);
}
