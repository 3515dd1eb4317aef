/*
 * Finds a library's mappings in the text of an smaps file and asks the system to drop their pages.
 * find() reads the file and hands the text to parse(), which walks it line by line: a header opens
 * a mapping, the size lines below can rule it out, and the next header or the end of the text
 * settles it. The ranges kept are plain addresses that release() passes to madvise, so they hold
 * good while the library stays mapped there.
 */
#include "platform/render/IdleCodePages.h"

#include <sys/mman.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace platform::render {

namespace {

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

// The whole of `s` must be hexadecimal digits: "7f00" gives 0x7f00, while "7f0x" stops early and
// is refused.
bool hexValue(std::string_view s, std::uintptr_t& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out, 16);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && !s.empty();
}

// "Private_Dirty:   12 kB" -> 12; -1 when the line is not a size.
long kilobytes(std::string_view rest) {
    rest = trimmed(rest);
    long v = -1;
    const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), v);
    if (r.ec != std::errc()) return -1;
    return v;
}

}  // namespace

IdleCodePages IdleCodePages::find(std::string_view libraryName, const std::string& smapsPath) {
    std::ifstream in(smapsPath);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return parse(libraryName, text.str());
}

IdleCodePages IdleCodePages::parse(std::string_view libraryName, std::string_view smaps) {
    IdleCodePages found;
    // An empty name would be found in any file name, so it matches nothing here instead.
    if (libraryName.empty()) return found;
    // The mapping being read, while its fields follow; `clean` turns false at any written page.
    Range current;
    bool candidate = false;
    bool clean = true;
    // Keeps the mapping read so far if it passed. Clearing `candidate` stops it being added twice
    // and leaves the size lines after an unreadable header without effect.
    const auto close = [&] {
        if (candidate && clean && current.bytes > 0) found.ranges_.push_back(current);
        candidate = false;
    };
    std::size_t pos = 0;
    while (pos < smaps.size()) {
        std::size_t end = smaps.find('\n', pos);
        if (end == std::string_view::npos) end = smaps.size();
        const std::string_view line = smaps.substr(pos, end - pos);
        pos = end + 1;
        const std::size_t colon = line.find(':');
        const std::size_t dash = line.find('-');
        const std::size_t space = line.find(' ');
        // A mapping's header: "start-end perms offset dev inode path".
        if (dash != std::string_view::npos && space != std::string_view::npos && dash < space &&
            (colon == std::string_view::npos || colon > space)) {
            close();
            std::uintptr_t start = 0, stop = 0;
            if (!hexValue(line.substr(0, dash), start) || !hexValue(line.substr(dash + 1, space - dash - 1), stop))
                continue;
            std::istringstream fields{std::string(line.substr(space + 1))};
            std::string perms, offset, dev, inode, path;
            fields >> perms >> offset >> dev >> inode;
            // The rest of the line is taken whole, since a path may contain spaces; a mapping with
            // no path cannot match.
            std::getline(fields, path);
            path = std::string(trimmed(path));
            const std::size_t slash = path.rfind('/');
            const std::string_view file = slash == std::string::npos ? std::string_view(path) : std::string_view(path).substr(slash + 1);
            // Code, and the read-only data that the code reads (its tables): both copies of the file.
            candidate = stop > start && perms.size() >= 4 && perms[0] == 'r' && perms[1] == '-' &&
                        (perms[2] == 'x' || perms[2] == '-') && perms[3] == 'p' &&
                        file.find(libraryName) != std::string_view::npos;
            clean = true;
            current = Range{start, static_cast<std::size_t>(stop - start), path};
            continue;
        }
        if (!candidate || colon == std::string_view::npos) continue;
        const std::string_view key = line.substr(0, colon);
        if (key == "Private_Dirty" || key == "Shared_Dirty" || key == "Anonymous" || key == "Swap") {
            // An unreadable size gives -1 and so counts as written. A private copy is not in the
            // library's file, so dropping it would lose its contents.
            if (kilobytes(line.substr(colon + 1)) != 0) clean = false;
        }
    }
    // The last mapping has no header after it to settle it.
    close();
    return found;
}

void IdleCodePages::release() const {
    // The result is not looked at: a range the system refuses just stays resident.
    for (const Range& r : ranges_) madvise(reinterpret_cast<void*>(r.start), r.bytes, MADV_DONTNEED);
}

}  // namespace platform::render
