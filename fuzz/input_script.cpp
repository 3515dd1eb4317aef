// The input script reader: a script is read into steps or refused with a ScriptError.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/render/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source(reinterpret_cast<const char*>(data), size);
    try {
        (void)platform::render::parseScript(source);
    } catch (const platform::render::ScriptError&) {
    }
    return 0;
}
