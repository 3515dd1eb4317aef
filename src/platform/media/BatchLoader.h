#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/media/Bitmap.h"
#include "platform/media/Fetcher.h"
#include "platform/media/MediaError.h"

namespace platform::media {

enum class LoadKind {
    Binary,  // the file's bytes
    Image,   // a picture, decoded to a premultiplied bitmap as soon as it arrives
    // A picture decoded as it arrives only to check it and learn its size, then kept as its file
    // (`bytes`): for pictures decoded again when first drawn, which a screen may never draw.
    EncodedImage,
};

// One file of a batch loader: where it comes from, its state, and what it gave.
// Dispatches COMPLETE or ERROR once, when it ends, and then lets its listeners go.
class LoadItem : public core::EventDispatcher {
public:
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";

    enum class Status { Waiting, Loading, Complete, Failed };

    struct Token;  // only the batch loader makes items
    LoadItem(const Token&, std::string url, std::string name, LoadKind kind);

    // The path or URL exactly as it was appended.
    const std::string& url() const { return url_; }
    // The name it was appended under; the URL when none was given.
    const std::string& name() const { return name_; }
    LoadKind kind() const { return kind_; }
    Status status() const { return status_; }
    bool loaded() const { return status_ == Status::Complete; }
    bool failed() const { return status_ == Status::Failed; }
    bool ended() const { return loaded() || failed(); }

    // Binary and EncodedImage items: the file's bytes, once loaded (shared by everyone who asks).
    const std::shared_ptr<const std::vector<std::uint8_t>>& bytes() const { return bytes_; }
    // Image items: the decoded picture, once loaded (shared by everyone who asks).
    const std::shared_ptr<const Bitmap>& bitmap() const { return bitmap_; }
    // Image and EncodedImage items: the picture's size in pixels, once loaded (0 before).
    int imageWidth() const { return imageWidth_; }
    int imageHeight() const { return imageHeight_; }
    // Failed items: why.
    const std::optional<MediaError>& error() const { return error_; }
    // The final HTTP status of an item fetched over HTTP (0 otherwise, or when no answer came).
    int httpStatus() const { return httpStatus_; }

private:
    friend class BatchLoader;
    std::string url_;
    std::string name_;
    LoadKind kind_;
    Status status_ = Status::Waiting;
    std::shared_ptr<const std::vector<std::uint8_t>> bytes_;
    std::shared_ptr<const Bitmap> bitmap_;
    int imageWidth_ = 0;
    int imageHeight_ = 0;
    std::optional<MediaError> error_;
    int httpStatus_ = 0;
    Fetcher::Ticket ticket_;
};

// A named queue of files loaded with at most `connections` transfers at a time, in the order they
// were appended. Items are URLs, or local paths on a queue of the program's own files (see
// Fetcher::load), read as bytes or pictures.
//
// Each item ends once, loaded or failed, and a failure does not stop the others. The queue works in
// rounds: a round begins with the first item appended after the previous round completed, and ends
// when every item of it has ended (items appended by listeners of the round's items join it). After each item ends the queue dispatches PROGRESS with the round's ratio
// of ended items; the ratio reaches 1 exactly once per round, in the PROGRESS just before COMPLETE.
// A failed item is also dispatched as ERROR (data: the item's std::shared_ptr<LoadItem>) before
// that PROGRESS. Starting a queue whose round is empty completes it (PROGRESS 1, COMPLETE) on the
// next pass of the loop.
//
// Items stay in the queue after they end: it is the cache of what was loaded, searched by name or
// URL with the earliest appended first. Bytes come from `Fetcher::current()` and pictures are
// decoded by `ImageDecoder::current()`, both taken when needed. Every event comes from the loop,
// never from inside `add` or `start`; none comes after `dispose`, or once the queue is gone.
class BatchLoader : public core::EventDispatcher {
public:
    static constexpr const char* PROGRESS = "progress";  // data: double, 0 to 1
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* ERROR = "error";        // data: std::shared_ptr<LoadItem>

    struct Token;
    BatchLoader(const Token&, std::string name, int connections, bool startAtOnce, Origin origin);
    ~BatchLoader() override;

    // A queue with at most `connections` (at least 1) transfers at a time. With `startAtOnce`
    // it is running from the start, so an item begins once appended and a connection is free.
    // `origin` says who names its addresses (see Fetcher::load): a server's queue fetches http
    // and https addresses only, and refuses any other without a read.
    static std::shared_ptr<BatchLoader> create(std::string name, int connections, bool startAtOnce = false,
                                               Origin origin = Origin::Server);

    const std::string& name() const { return name_; }
    int connections() const { return connections_; }
    Origin origin() const { return origin_; }

    // Appends a file; `name` defaults to the URL. On a running queue it may begin at once.
    std::shared_ptr<LoadItem> add(const std::string& url, LoadKind kind, std::string name = {});
    // Lets the queue begin its items; it keeps running from then on.
    void start();
    bool running() const { return running_; }

    // The round's ratio of ended items (1 when the round is empty).
    double progress() const;
    // Transfers running now.
    int activeCount() const { return active_; }
    // The earliest appended item whose name or URL is `key`, in whatever state; nullptr if none.
    std::shared_ptr<LoadItem> get(const std::string& key) const;
    const std::vector<std::shared_ptr<LoadItem>>& items() const { return items_; }
    // Takes an item that has ended out of the cache; whether it was there (a running or waiting
    // item stays).
    bool forget(const std::shared_ptr<LoadItem>& item);

    // Cancels the transfers, drops the waiting items and every listener; nothing is heard again.
    void dispose();
    bool disposed() const { return disposed_; }

private:
    void pump();
    void begin(const std::shared_ptr<LoadItem>& item);
    void fetched(const std::shared_ptr<LoadItem>& item, Result<Fetched> result);
    void finish(const std::shared_ptr<LoadItem>& item, std::optional<MediaError> error);
    void completeRound();
    std::weak_ptr<BatchLoader> weakSelf();

    std::string name_;
    int connections_;
    Origin origin_;
    bool running_;
    bool disposed_ = false;
    int active_ = 0;
    std::vector<std::shared_ptr<LoadItem>> items_;
    std::deque<std::shared_ptr<LoadItem>> waiting_;
    bool roundOpen_ = false;
    std::size_t roundTotal_ = 0;
    std::size_t roundEnded_ = 0;
};

}  // namespace platform::media
