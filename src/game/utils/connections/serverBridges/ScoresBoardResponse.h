#pragma once

#include <cstdint>
#include <string>

#include "utils/connections/BaseResponse.h"
#include "utils/globals/Scores.h"

namespace zelvo {

// What the four score-board handlers share: one page of a board is written into that board's
// part of `scores` of MainServerVars. The paging, the link to the next page, the player's
// position (also his place) and his points come before the rows; the rows are appended to those
// of earlier pages. A ranked board that does not rank the player ends, on its last page, with a
// row of the player's own.
class ScoresBoardResponse : public BaseResponse {
public:
    void parseMeta(const Json& meta) override;
    void parseLinks(const Json& links) override;
    void userPosition(std::int32_t position) override;
    void parse(const ResponseEnvelope& envelope) override;
    void parseResponse(const Json& data) override;

protected:
    // `name` heads the trace of each page; an object `data` is read by its values only where
    // `objectRows` says so (lists are always read in order).
    ScoresBoardResponse(Scores::BoardId board, const char* name, bool objectRows);

    Scores::Board& board() const;
    // Appends the page's rows; true when one of them is the current player's.
    bool appendRows(const Json& data);
    // The points of the player's own row on this board: his Zelvo balance.
    virtual std::int32_t ownPoints() const;

    Scores::BoardId board_;

private:
    std::string name_;
    bool objectRows_;
};

}  // namespace zelvo
