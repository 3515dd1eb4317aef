#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform::render {

// The machine code of libraries that run only now and then. The GL driver's shader compiler
// (LLVM, under Mesa's llvmpipe) runs while the first frames meet new drawing states and then
// rests; its tens of megabytes of code and read-only tables stay in the process's resident
// memory all the same. Pages that were never written are a copy of the library's file: told that
// they are not needed (MADV_DONTNEED), the system takes them out of the process, and the next
// call into the library maps them back from its file cache (a minor fault a page, nothing lost).
class IdleCodePages {
public:
    struct Range {
        std::uintptr_t start = 0;
        std::size_t bytes = 0;
        std::string path;
    };

    IdleCodePages() = default;
    // The executable and read-only mappings of the process (read from `smapsPath`,
    // /proc/self/smaps by default) whose file name contains `libraryName` and in which no page
    // was ever written (no private copy: a debugger's breakpoint, text relocations, data made
    // read-only after its relocation); none when the file cannot be read.
    static IdleCodePages find(std::string_view libraryName, const std::string& smapsPath = "/proc/self/smaps");
    // The same search over the text of an smaps file.
    static IdleCodePages parse(std::string_view libraryName, std::string_view smaps);

    // Takes the pages out of the process's resident memory.
    void release() const;

    const std::vector<Range>& ranges() const { return ranges_; }
    bool empty() const { return ranges_.empty(); }

private:
    std::vector<Range> ranges_;
};

}  // namespace platform::render
