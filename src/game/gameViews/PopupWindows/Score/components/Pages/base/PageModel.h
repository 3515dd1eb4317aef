#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "utils/globals/Scores.h"

namespace zelvo {

// A board page's paging state and its request. The four board models read and write their board
// of `scores` of MainServerVars; the base keeps the values in fields of its own. `loadData()`
// sends the board's first request, or the next page's link, at most one at a time and nothing
// after the last page; the answer (written into `scores` by the board's handler) is announced as
// "dataReceived", after which the next request may go.
class PageModel : public platform::core::EventDispatcher {
public:
    static constexpr const char* DATA_RECEIVED = "dataReceived";

    ~PageModel() override;

    // Clears the board and starts hearing its answers.
    virtual void init();
    virtual void loadData();
    // Stops hearing answers (later ones still reach `scores`, not this page).
    virtual void dispose();

    virtual const Scores::Rows& items() const;
    virtual std::int32_t position() const;
    virtual std::int32_t zelvo() const;
    virtual std::int32_t currentPage() const;
    virtual std::int32_t totalPages() const;
    virtual const std::string& nextPage() const;
    virtual std::int32_t totalItems() const;
    bool isInit() const { return isInit_; }
    bool pending() const { return pending_; }
    const std::string& command() const { return command_; }

protected:
    PageModel() = default;
    // A model of one board of `scores`, with the command that asks for it.
    PageModel(Scores::BoardId board, std::string command);

    virtual void clearItems();
    // The board in `scores`, or none for the base model.
    Scores::Board* board() const;

    std::optional<Scores::BoardId> board_;
    std::string command_;

private:
    void onAnswer();
    void stopListening();

    bool isInit_ = false;
    bool pending_ = false;
    platform::core::ListenerId listener_ = 0;
    std::weak_ptr<platform::core::EventDispatcher> router_;
    // The base model's own values.
    Scores::Board own_;
};

}  // namespace zelvo
