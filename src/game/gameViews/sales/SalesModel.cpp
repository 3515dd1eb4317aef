/*
 * Takes a sale through a chain of asynchronous steps, where the end of one starts the next: fetch,
 * parse, picture batch, activation request, ready event. The first valid answer sets sale_, and
 * the later steps work on that object. Callbacks hold the model weakly and check disposed_, so the
 * model must be owned by a shared_ptr and a late answer is dropped. A failed fetch or activation
 * ends the chain with a trace.
 */
#include "gameViews/sales/SalesModel.h"

#include <utility>
#include <vector>

#include "Zelvo.h"
#include "core/server/PresetEnums.h"
#include "core/server/ServerFactory.h"
#include "gameViews/sales/vo/BaseSale.h"
#include "platform/display/Texture.h"
#include "utils/DebugTrace.h"
#include "utils/ExternalTrace.h"
#include "utils/connections/ResponseEnvelope.h"

namespace zelvo {

namespace pj = platform::json;
namespace pm = platform::media;

// Covers a model dropped without dispose(); after dispose() queue_ is empty and nothing happens
// here.
SalesModel::~SalesModel() {
    if (queue_) queue_->dispose();
}

bool SalesModel::refuses(const pj::Json& answer) {
    return pj::present(answer, "error") || pj::present(answer, "errors");
}

// For example {"data": {"id": 7}} holds a sale, while {"data": []} does not, and an "error" key
// beside a good record rules it out too.
bool SalesModel::holdsSale(const pj::Json& answer) {
    if (!answer.is_object() || refuses(answer) || !pj::isSet(answer, "data")) return false;
    // The sale is a record; any other value is no sale.
    return answer["data"].is_object();
}

void SalesModel::GetSalesFromServer() {
    if (disposed_) return;
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::SALES_GET);
    if (!request) return;
    const std::string platform = Zelvo::zelvo() ? Zelvo::zelvo()->platform() : std::string();
    request->addParam("platform", platform);
    std::weak_ptr<SalesModel> weak = std::static_pointer_cast<SalesModel>(shared_from_this());
    request->setOnSuccess([weak](const ResponseEnvelope& answer) {
        if (auto self = weak.lock(); self && !self->disposed_) self->onSales(answer);
    });
    request->setOnFail([weak](const pj::Json& failure) {
        if (auto self = weak.lock(); self && !self->disposed_) self->failed("fetch", failure);
    });
    ExternalTrace("Wait sale list");
    DebugTrace::write("sale: asked for the sale");
    request->start();
}

void SalesModel::failed(const std::string& what, const pj::Json& failure) {
    ExternalTrace("Response GET Sale ERROR: " + pj::stringify(failure));
    DebugTrace::write("sale: " + what + " failed: " + pj::stringify(failure));
}

void SalesModel::onSales(const ResponseEnvelope& answer) {
    ExternalTrace("Response GET Sale: " + pj::stringify(answer.record()));
    // If the fetch was started twice, the second answer finds sale_ set and stops here, so one
    // model loads pictures and asks for activation for one sale.
    if (sale_ || !holdsSale(answer.record())) {
        DebugTrace::write("sale: no sale");
        return;
    }
    auto sale = std::make_shared<BaseSale>();
    sale->parseServerResponse(answer.data());
    sale_ = std::move(sale);
    DebugTrace::write("sale: sale " + std::to_string(sale_->id()) + " received, limited " +
                      std::to_string(sale_->limited()));
    loadContent();
}

void SalesModel::loadContent() {
    queue_ = pm::BatchLoader::create(SALE_QUEUE, CONNECTIONS);
    for (const std::string* url : {&sale_->background_url(), &sale_->icon_url(), &sale_->image_url()})
        if (!url->empty()) queue_->add(*url, pm::LoadKind::Image);
    std::weak_ptr<SalesModel> weak = std::static_pointer_cast<SalesModel>(shared_from_this());
    // The batch's own error notices are not followed: the sale goes on once every load has ended.
    queue_->addEventListener(pm::BatchLoader::COMPLETE, [weak] {
        if (auto self = weak.lock(); self && !self->disposed_) self->onContentLoaded();
    });
    // Started last, with the pictures queued and the listener attached, so a batch that ends
    // quickly still finds its listener.
    queue_->start();
}

namespace {
// The loaded picture of a non-empty address, or none (written to the debug trace) when its load
// failed: a missing picture is left out as an empty address is.
std::shared_ptr<const pm::Bitmap> pictureOf(const pm::BatchLoader& queue, const std::string& url) {
    if (url.empty()) return nullptr;
    const auto item = queue.get(url);
    // A finished load must also give a bitmap with content. A null or empty one counts as a failed
    // load, so callers need to test for null alone.
    if (item && item->loaded() && item->bitmap() && !item->bitmap()->empty()) return item->bitmap();
    DebugTrace::write("sale: picture not loaded, left out: " + url +
                      (item && item->error() ? " (" + item->error()->text + ")" : std::string()));
    return nullptr;
}
}  // namespace

void SalesModel::onContentLoaded() {
    if (!sale_ || !queue_) return;
    // Moving the batch into a local empties queue_ at once: a repeated completion returns at the
    // guard above, and the batch stays alive until its pictures have been read and it is disposed
    // below.
    auto queue = std::move(queue_);
    sale_->background(pictureOf(*queue, sale_->background_url()));
    // The icon becomes a display image because the sales layer adds it to its container directly.
    // The other two stay bitmaps, from which the window makes images of its own.
    if (const auto icon = pictureOf(*queue, sale_->icon_url()))
        sale_->icon(std::make_shared<platform::display::Image>(
            platform::display::Texture::fromPixels(icon->width, icon->height, icon->pixels)));
    sale_->image(pictureOf(*queue, sale_->image_url()));
    sale_->content_loaded(true);
    queue->dispose();
    ActivateLimitedSale();
}

void SalesModel::ActivateLimitedSale() {
    if (!sale_ || disposed_) return;
    auto request = ServerFactory::getInstance().createByPreset(PresetEnums::SALES_ACTIVATE);
    if (!request) return;
    const std::int32_t id = sale_->id();
    // Sale 12 is activated at "sales/12", and the same id also goes along as the "sale_id"
    // parameter.
    request->setUrl("sales/" + std::to_string(id));
    request->addParam("sale_id", id);
    std::weak_ptr<SalesModel> weak = std::static_pointer_cast<SalesModel>(shared_from_this());
    request->setOnSuccess([weak](const ResponseEnvelope& answer) {
        if (auto self = weak.lock(); self && !self->disposed_) self->onActivated(answer);
    });
    request->setOnFail([weak](const pj::Json& failure) {
        if (auto self = weak.lock(); self && !self->disposed_) self->failed("activation", failure);
    });
    request->start();
}

void SalesModel::onActivated(const ResponseEnvelope& answer) {
    // A second activation answer stops here, so the ready event is not sent twice for one sale.
    if (!sale_ || sale_->isActive()) return;
    // A refusing answer is a failed activation: the sale is not offered.
    if (refuses(answer.record())) {
        failed("activation", answer.record());
        return;
    }
    // The clock starts here and not when the sale arrives, so loading pictures uses up none of its
    // time: a sale limited to 3600 seconds begins with all 3600.
    sale_->activate();
    DebugTrace::write("sale: sale " + std::to_string(sale_->id()) + " ready, " + std::to_string(sale_->time_left()) +
                      " seconds left");
    // Holds the model until the dispatch returns, even if a listener lets go of its owner
    // meanwhile.
    auto keep = shared_from_this();
    dispatchEventWith(SALE_READY, false, std::any(sale_));
}

void SalesModel::dispose() {
    if (disposed_) return;
    // Set before the batch is disposed, so a callback that still comes during the teardown is
    // turned away.
    disposed_ = true;
    if (queue_) queue_->dispose();
    queue_.reset();
    removeEventListeners();
}

}  // namespace zelvo
