/*
 * Takes each file from the waiting list through its transfer and, for pictures, a check or decode,
 * to one final event. `add` and `start` call `pump`, which hands items to `begin`; the fetcher's
 * answer reaches `fetched`, and `finish` counts the item and dispatches. Callbacks hold the loader
 * weakly and test `disposed_`, so an answer that comes too late changes nothing. Listeners run
 * inside `finish` and may add files or dispose the loader, so the counts are updated before they
 * are called and `disposed_` is read again before the next dispatch.
 */
#include "platform/media/BatchLoader.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/media/ImageDecoder.h"

namespace platform::media {

// Defined in this source file alone: elsewhere the type is incomplete and cannot be made, which
// keeps the public constructors that `std::make_shared` needs out of reach.
struct LoadItem::Token {};
struct BatchLoader::Token {};

LoadItem::LoadItem(const Token&, std::string url, std::string name, LoadKind kind)
    : url_(std::move(url)), name_(std::move(name)), kind_(kind) {}

BatchLoader::BatchLoader(const Token&, std::string name, int connections, bool startAtOnce, Origin origin)
    : name_(std::move(name)), connections_(std::max(1, connections)), origin_(origin), running_(startAtOnce) {}

BatchLoader::~BatchLoader() {
    // Items may be held by others and outlive the loader; a ticket left in one would keep its
    // transfer going with nobody to take the answer.
    for (auto& item : items_) item->ticket_.reset();
}

std::shared_ptr<BatchLoader> BatchLoader::create(std::string name, int connections, bool startAtOnce, Origin origin) {
    return std::make_shared<BatchLoader>(Token{}, std::move(name), connections, startAtOnce, origin);
}

std::weak_ptr<BatchLoader> BatchLoader::weakSelf() {
    return std::static_pointer_cast<BatchLoader>(shared_from_this());
}

std::shared_ptr<LoadItem> BatchLoader::add(const std::string& url, LoadKind kind, std::string name) {
    auto item = std::make_shared<LoadItem>(LoadItem::Token{}, url, name.empty() ? url : std::move(name), kind);
    if (disposed_) return item;  // never loads
    items_.push_back(item);
    waiting_.push_back(item);
    // The counts restart only with a new round: after a round of 3 has completed, the next item
    // makes it 0 of 1, not 3 of 4. A queue not yet started opens its round here too.
    if (!roundOpen_) {
        roundOpen_ = true;
        roundTotal_ = roundEnded_ = 0;
    }
    ++roundTotal_;
    pump();
    return item;
}

void BatchLoader::start() {
    if (disposed_ || running_) return;
    running_ = true;
    if (!roundOpen_) {
        // Nothing to load: the round completes at once, but from the loop like every other end.
        core::Runtime::get().post([weak = weakSelf()] {
            auto self = weak.lock();
            // An item added between `start` and this pass has opened a round that reports its own
            // end; going on here would announce a completion while that item is still to load.
            if (!self || self->disposed_ || self->roundOpen_) return;
            self->dispatchEventWith(PROGRESS, false, 1.0);
            if (!self->disposed_) self->dispatchEventWith(COMPLETE);
        });
        return;
    }
    pump();
}

double BatchLoader::progress() const {
    if (!roundOpen_ || roundTotal_ == 0) return 1.0;
    return static_cast<double>(roundEnded_) / static_cast<double>(roundTotal_);
}

std::shared_ptr<LoadItem> BatchLoader::get(const std::string& key) const {
    // An ended item keeps its place, so when a failed URL is added again this still finds the
    // failed item, until `forget` removes it.
    auto it = std::find_if(items_.begin(), items_.end(), [&](auto& item) { return item->name_ == key || item->url_ == key; });
    return it == items_.end() ? nullptr : *it;
}

bool BatchLoader::forget(const std::shared_ptr<LoadItem>& item) {
    // `dispose` and the destructor cancel transfers through `items_`, so an item taken out while
    // loading would be beyond their reach.
    if (!item || !item->ended()) return false;
    const auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return false;
    items_.erase(it);
    return true;
}

void BatchLoader::dispose() {
    if (disposed_) return;
    disposed_ = true;
    waiting_.clear();
    for (auto& item : items_) {
        item->ticket_.reset();
        // An item already counts as ended while its own event is being dispatched. When a listener
        // of that event disposes the loader, the item's listeners are left for `finish` to remove.
        if (!item->ended()) item->removeEventListeners();
    }
    removeEventListeners();
}

void BatchLoader::pump() {
    // With 2 connections and 5 waiting items, the first call begins two; each answer then lowers
    // `active_` to 1 and the next call begins one more.
    while (running_ && !disposed_ && active_ < connections_ && !waiting_.empty()) {
        auto item = waiting_.front();
        waiting_.pop_front();
        begin(item);
    }
}

void BatchLoader::begin(const std::shared_ptr<LoadItem>& item) {
    item->status_ = LoadItem::Status::Loading;
    Fetcher* fetcher = Fetcher::current();
    // Counted before the fetcher is looked at, because `fetched` takes one off in the case without
    // a fetcher as well.
    ++active_;
    if (!fetcher) {
        // Reported from the loop, as a fetch would be.
        core::Runtime::get().post([weak = weakSelf(), item] {
            if (auto self = weak.lock(); self && !self->disposed_) {
                self->fetched(item, MediaError{MediaError::UNSUPPORTED, "cannot load \"" + item->url_ + "\": no fetcher"});
            }
        });
        return;
    }
    // This relies on the callback never running inside `load`: `fetched` would clear `ticket_`
    // first, and the assignment would then put a finished ticket back.
    item->ticket_ = fetcher->load(item->url_, origin_, [weak = weakSelf(), item](Result<Fetched> result) {
        if (auto self = weak.lock(); self && !self->disposed_) self->fetched(item, std::move(result));
    });
}

void BatchLoader::fetched(const std::shared_ptr<LoadItem>& item, Result<Fetched> result) {
    auto keep = shared_from_this();  // a listener may drop the last outside hold
    item->ticket_.reset();
    --active_;
    // The connection is free as soon as the bytes are here, so the next transfer begins before
    // this item is decoded. An item being decoded still has the status Loading but is no longer in
    // `active_`.
    pump();
    if (!result.ok()) return finish(item, result.error());
    item->httpStatus_ = result.value().httpStatus;
    if (item->kind_ == LoadKind::Binary) {
        item->bytes_ = std::make_shared<const std::vector<std::uint8_t>>(std::move(result.value().bytes));
        return finish(item, std::nullopt);
    }
    ImageDecoder* decoder = ImageDecoder::current();
    if (!decoder) return finish(item, MediaError{MediaError::UNSUPPORTED, "cannot decode \"" + item->url_ + "\": no image decoder"});
    auto file = std::make_shared<const std::vector<std::uint8_t>>(std::move(result.value().bytes));
    // Only the text changes. The id has to survive, since `finish` looks for DECODE_ERROR to make
    // the address back off.
    auto failed = [](LoadItem& item, MediaError error) {
        error.text = "\"" + item.url_ + "\": " + error.text;
        return error;
    };
    if (item->kind_ == LoadKind::EncodedImage) {
        // Only checked now (its pixels would be dropped at once): the file is what is kept.
        return decoder->check(file, [weak = weakSelf(), item, file, failed](Result<ImageSize> size) {
            auto self = weak.lock();
            if (!self || self->disposed_) return;
            if (!size.ok()) return self->finish(item, failed(*item, size.error()));
            item->imageWidth_ = size.value().width;
            item->imageHeight_ = size.value().height;
            item->bytes_ = file;
            self->finish(item, std::nullopt);
        });
    }
    decoder->decode(file, [weak = weakSelf(), item, failed](Result<Bitmap> bitmap) {
        auto self = weak.lock();
        if (!self || self->disposed_) return;
        if (!bitmap.ok()) return self->finish(item, failed(*item, bitmap.error()));
        item->imageWidth_ = bitmap.value().width;
        item->imageHeight_ = bitmap.value().height;
        item->bitmap_ = std::make_shared<const Bitmap>(std::move(bitmap.value()));
        self->finish(item, std::nullopt);
    });
}

void BatchLoader::finish(const std::shared_ptr<LoadItem>& item, std::optional<MediaError> error) {
    auto keep = shared_from_this();
    item->status_ = error ? LoadItem::Status::Failed : LoadItem::Status::Complete;
    // Bytes that are no picture make the address a failing one, as a failed transfer does.
    if (error && error->id == MediaError::DECODE_ERROR)
        if (Fetcher* fetcher = Fetcher::current()) fetcher->failed(item->url_, *error);
    item->error_ = std::move(error);
    ++roundEnded_;
    item->dispatchEventWith(item->failed() ? LoadItem::ERROR : LoadItem::COMPLETE);
    // An item ends once: its listeners have nothing more to hear, and letting them go breaks the
    // cycle of a listener that holds its own item.
    item->removeEventListeners();
    if (disposed_) return;
    if (item->failed()) {
        dispatchEventWith(ERROR, false, item);
        if (disposed_) return;
    }
    // Whether this ends the round is settled before anyone hears the ratio, so that a listener
    // appending more files starts a new round instead of taking the 1 back.
    double ratio = progress();
    // If the last of 3 items has a listener that adds a file, the total is 4 by now, the ratio is
    // 0.75 and the round stays open. If a PROGRESS listener adds it instead, the round has closed
    // at 3 of 3 and the file opens the next one.
    bool roundEnds = roundOpen_ && roundEnded_ == roundTotal_;
    if (roundEnds) roundOpen_ = false;
    dispatchEventWith(PROGRESS, false, ratio);
    if (roundEnds && !disposed_) dispatchEventWith(COMPLETE);
}

}  // namespace platform::media
