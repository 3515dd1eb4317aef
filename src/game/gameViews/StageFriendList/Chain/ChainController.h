#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EventDispatcher.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

namespace zelvo {

class ChainBlock;
class IChain;

// The chain row at the top of the friends panel: empty while there is no chain; the waiting block
// while the invited partner has not answered, the playing block while the chain plays, the
// partner-away block while it is frozen. It follows the chain store, which owns every transition:
// a refused request opens the can-not-play popup, a closed chain the chain-ended summary, and the
// end of a chain or a request closes the chat. The partner's chain points start their flight from
// it. The panel makes the one row and places it at its top-left corner.
class ChainController : public platform::display::Sprite {
public:
    // The blocks stand this far right of the row's origin.
    static constexpr double BLOCK_X = 55;

    ~ChainController() override;

    // Becomes the row that `chain()` answers and starts following the chain store.
    void initClass();
    // The row of the friends panel; none while no panel has made one.
    static std::shared_ptr<ChainController> chain();
    // Where a popup about the chain's partner opens: this row offers no anchor of its own.
    virtual std::optional<platform::display::Point> calculatePopupPoint() const { return std::nullopt; }

    // The chain of the latest "chain_create", until the row clears.
    const std::shared_ptr<IChain>& currentChain() const { return chain_; }
    // The block shown (none, waiting, playing or partner away).
    const std::shared_ptr<ChainBlock>& block() const { return block_; }
    // The top-left corner of the row's bounds in the game view's coordinates.
    platform::display::Point anchor() const;

    void dispose() override;

private:
    void onCreate(const std::shared_ptr<IChain>& chain);
    void onReject(const std::shared_ptr<IChain>& chain);
    void onClose(const std::shared_ptr<IChain>& chain);
    void onWaitFail();
    // Shows a new block of that kind; `name` says which in the debug trace.
    template <class Block>
    void showBlock(const char* name);
    void freeBlock();
    void clear();
    void stopListening();

    std::shared_ptr<IChain> chain_;
    std::shared_ptr<ChainBlock> block_;
    std::vector<platform::core::ListenerId> storeListeners_;
    platform::core::ListenerId playListener_ = 0;
    platform::core::ListenerId freezeListener_ = 0;
};

}  // namespace zelvo
