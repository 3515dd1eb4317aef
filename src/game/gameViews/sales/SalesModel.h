#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/json/Json.h"
#include "platform/media/BatchLoader.h"

namespace zelvo {

class BaseSale;
class ResponseEnvelope;

// The sale of one game screen: `GetSalesFromServer` asks the server for the current sale; a
// valid answer makes the active sale, whose pictures (background, icon, content) load in one
// batch; once the batch has ended the server is told that the sale is shown (activation), and a
// completed activation starts the sale's clock and announces "sale_ready" with the sale.
//
// Nothing retries: a failed or empty fetch, or a failed or refused activation, leaves the model
// without a ready sale. A picture that does not load is left out (written to the debug trace).
// After `dispose()` no answer or load reaches the model.
class SalesModel : public platform::core::EventDispatcher {
public:
    static constexpr const char* SALE_READY = "sale_ready";  // data: std::shared_ptr<BaseSale>
    static constexpr const char* SALE_QUEUE = "sale_queue";
    static constexpr int CONNECTIONS = 3;

    ~SalesModel() override;

    // Sends the sale request (with the app's platform).
    void GetSalesFromServer();
    // The active sale (valid, maybe not ready yet), or none.
    std::shared_ptr<BaseSale> GetActiveSale() const { return sale_; }

    // Whether a sale answer holds a sale: an object with a `data` record that is set, and with
    // neither an "error" nor an "errors" key.
    static bool holdsSale(const platform::json::Json& answer);
    // Whether an answer refuses what was asked: it holds an "error" or an "errors" key.
    static bool refuses(const platform::json::Json& answer);

    // The batch of the sale's pictures while they load (none before and after).
    const std::shared_ptr<platform::media::BatchLoader>& queue() const { return queue_; }

    void dispose();
    bool disposed() const { return disposed_; }

private:
    void onSales(const ResponseEnvelope& answer);
    void loadContent();
    void onContentLoaded();
    void ActivateLimitedSale();
    void onActivated(const ResponseEnvelope& answer);
    void failed(const std::string& what, const platform::json::Json& failure);

    std::shared_ptr<BaseSale> sale_;
    std::shared_ptr<platform::media::BatchLoader> queue_;
    bool disposed_ = false;
};

}  // namespace zelvo
