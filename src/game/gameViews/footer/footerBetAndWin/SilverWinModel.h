#pragma once

#include <string>

#include "gameViews/footer/footerBetAndWin/WinCountModel.h"

namespace zelvo {

// The silver win: 0 shows at once; any other value counts up from 0 over 1 second with a win
// sound, unless a count-up already runs.
class SilverWinModel : public WinCountModel {
public:
    static constexpr const char* WIN_REGULAR = "win_regular_01";
    static constexpr const char* WIN_BIG = "win_big_01";
    static constexpr int BIG_WIN = 100;

    using WinCountModel::WinCountModel;

    // The sound of a win: none for 0 (or less), regular below 100, big from 100 on.
    static std::string winSound(int value);

    void changeWin(int value) override;
};

}  // namespace zelvo
