#pragma once

#include "gameViews/footer/footerBetAndWin/WinCountModel.h"

namespace zelvo {

// The Zelvo win: 0 shows at once; a value less than 2 above the shown one shows at once (points
// arriving one by one); a larger step counts up from the shown value over 1 second, silently.
// Changes while a count-up runs are ignored.
class ZelvoWinModel : public WinCountModel {
public:
    using WinCountModel::WinCountModel;
    void changeWin(int value) override;
};

}  // namespace zelvo
