#pragma once

#include <string>
#include <utility>
#include <variant>

namespace platform::media {

// A failure of a media operation: a number that tells the kind, and a text for logs and traces.
struct MediaError {
    // The kinds of failure.
    static constexpr int IO_ERROR = 1;         // a file or transfer could not be read
    static constexpr int HTTP_ERROR = 2;       // the server answered with an error status
    static constexpr int DECODE_ERROR = 3;     // an image or sound could not be decoded
    static constexpr int INFLATE_ERROR = 4;    // the bytes are not a complete DEFLATE stream
    static constexpr int SIZE_LIMIT = 5;       // the result would be larger than allowed
    static constexpr int UNSUPPORTED = 6;      // an address or kind this platform cannot load

    int id = 0;
    std::string text;

    friend bool operator==(const MediaError&, const MediaError&) = default;
};

// The value of an operation that can fail, or its error.
template <class T>
class Result {
public:
    Result(T value) : v_(std::move(value)) {}                       // NOLINT: implicit by design
    Result(MediaError error) : v_(std::move(error)) {}              // NOLINT: implicit by design

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    // The error; only when !ok().
    const MediaError& error() const { return std::get<1>(v_); }

private:
    std::variant<T, MediaError> v_;
};

}  // namespace platform::media
