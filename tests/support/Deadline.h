#pragma once
// How long an integration test waits for an event (an answer, a connection, a request reaching
// the stand-in server) before it reports the event missing. Every wait ends as soon as its event
// comes, so only a failing test spends the whole time; it is long enough for a machine whose cores
// are all busy with other builds and tests.

#include <cstdint>

namespace testsupport {

constexpr std::int64_t kEventDeadlineMs = 30000;

}  // namespace testsupport
