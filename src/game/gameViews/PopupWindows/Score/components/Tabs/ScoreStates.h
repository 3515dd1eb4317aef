#pragma once

namespace zelvo {

// The leaderboard's tab values: what the opening data's `value` holds and what every tab change
// passes around.
struct ScoreStates {
    static constexpr const char* sDaily = "Daily";
    static constexpr const char* sWeekly = "Weekly";
    static constexpr const char* sAllTime = "AllTime";
    static constexpr const char* sFriends = "FBFriends";
    static constexpr const char* sAcheivements = "Acheivements";
};

}  // namespace zelvo
