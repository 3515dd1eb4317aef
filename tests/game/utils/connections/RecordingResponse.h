/*
 * Each override appends its own name to one shared list, so a test can check which operations ran
 * and in what order; the two user operations add their number, as in "userPosition 46".
 */
#pragma once
// An answer handler that writes down which of its operations ran, with what.

#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "utils/connections/BaseResponse.h"

namespace zelvo::test {

class RecordingResponse : public BaseResponse {
public:
    std::vector<std::string> calls;
    Json payload;

    void parse(const ResponseEnvelope&) override { calls.push_back("parse"); }
    void parseResponse(const Json& p) override {
        calls.push_back("parseResponse");
        // A second call overwrites the payload of the first, while the list of calls still shows
        // both.
        payload = p;
    }
    void parseMeta(const Json&) override { calls.push_back("parseMeta"); }
    void parseLinks(const Json&) override { calls.push_back("parseLinks"); }
    void userPosition(std::int32_t position) override { calls.push_back("userPosition " + std::to_string(position)); }
    void userHeader(int status) override { calls.push_back("userHeader " + std::to_string(status)); }
};

}  // namespace zelvo::test
