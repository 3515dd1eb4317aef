#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/GpuTextField.h"
#include "platform/core/EventDispatcher.h"

namespace zelvo {

// What the profile panel's lines share: a follower of the tournament hub that tells its owner when
// a round starts and ends (and, at `follow`, whether one runs), and the lines' Arial 14 labels.
class TournamentLook {
public:
    using Look = std::function<void(bool tournament)>;

    TournamentLook() = default;
    TournamentLook(const TournamentLook&) = delete;
    TournamentLook& operator=(const TournamentLook&) = delete;
    ~TournamentLook() { release(); }

    // Starts following; `look` hears true on "tournament_started" and false on "tournament_ended".
    void follow(Look look);
    void release();

    // A left- and top-aligned, untouchable label of a balance line at (x, 11).
    static std::shared_ptr<platform::canvas::GpuTextField> label(const std::string& text, double x, double width,
                                                                 bool bold, std::uint32_t colour);

private:
    platform::core::ListenerId started_ = 0;
    platform::core::ListenerId ended_ = 0;
};

}  // namespace zelvo
