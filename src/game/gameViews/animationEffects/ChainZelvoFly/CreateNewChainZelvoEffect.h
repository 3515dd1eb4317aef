#pragma once

namespace zelvo::ChainZelvoFly {

// Starts one of the partner's chain points flying from the chain row of the friends panel to the
// points counter's icon, or queues it while another left less than 1500 ms ago.
class CreateNewChainZelvoEffect {
public:
    static constexpr int TIME_BETWEEN_GENERATION = 1500;

    // `isChain` is true for the points of the live chain event, which never count in the spin's
    // points win; a waiting point keeps its flag.
    explicit CreateNewChainZelvoEffect(bool isChain = false);

    // Points waiting to leave.
    static int waiting();
    // Forgets the waiting points and the spacing timer.
    static void reset();
};

}  // namespace zelvo::ChainZelvoFly
