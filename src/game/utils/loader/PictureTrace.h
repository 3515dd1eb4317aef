#pragma once

#include <string>

#include "platform/media/BatchLoader.h"
#include "utils/DebugTrace.h"

namespace zelvo {

// Writes "picture failed: WHERE: WHY" to the debug trace: every picture a screen asks for that
// does not load, does not decode or is not in its atlas names itself there, so that a run of the
// client can be checked for missing art.
inline void tracePictureFailure(const std::string& where, const std::string& why) {
    DebugTrace::write("picture failed: " + where + ": " + why);
}
inline void tracePictureFailure(const platform::media::LoadItem& item) {
    tracePictureFailure(item.url(), item.error() ? item.error()->text : std::string("not loaded"));
}

}  // namespace zelvo
