#pragma once

#include <memory>

#include "utils/connections/BaseResponse.h"
#include "utils/globals/user/Player.h"

namespace zelvo {

class IChakraList;

// The handler of every chakra of the game: the catalogue, sorted by id, becomes `allChackras` of
// the static player record. Nothing is redrawn.
class ResponseChakras : public BaseResponse {
public:
    void parseResponse(const Json& data) override;

    // One chakra per record of the list, in order; data that is no list gives none, and elements
    // that are no record are skipped with a log.
    static Player::ChakraList parseChakras(const Json& list);
    // Orders chakras by id as numbers, ascending (equal ids keep their order).
    static void sortById(Player::ChakraList& chakras);
    // The chakra list of the current player; none before there is one.
    static std::shared_ptr<IChakraList> currentChakraList();
};

}  // namespace zelvo
