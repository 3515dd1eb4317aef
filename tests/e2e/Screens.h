#pragma once
// Where the runs tap the game's screens and windows, on the phone stage (1100 x 724), and where
// those places stand on a stage of another width (the iPad's 965): a window centred on the stage
// moves by half the difference, what hangs at the stage's right edge by all of it.

#include <string>

#include "GatedRun.h"

namespace e2e::screens {

struct Place {
    int x, y;
};

class Stage {
public:
    explicit Stage(int width = 1100) : width_(width) {}
    int width() const { return width_; }
    // A tap at a place of a window centred on the stage, of something at the stage's left edge and
    // of something at its right edge.
    std::string tapCentred(Place p) const { return tap(p.x - (1100 - width_) / 2, p.y); }
    std::string tapLeft(Place p) const { return tap(p.x, p.y); }
    std::string tapRight(Place p) const { return tap(p.x - (1100 - width_), p.y); }
    // A tap at a place of the friends panel, its rows and its popups: the panel follows the
    // stage's right edge by only four fifths of a narrower stage's difference.
    std::string tapPanel(Place p) const { return tap(p.x - (1100 - width_) * 4 / 5, p.y); }
    // Where an area of the phone stage's pictures stands in this stage's pictures: the pictures
    // are 1100 wide, a narrower stage drawn in their middle.
    Area pictureLeft(Area a) const { return {a.x + margin(), a.y, a.width, a.height}; }
    Area pictureCentred(Area a) const { return a; }
    Area pictureRight(Area a) const { return {a.x - margin(), a.y, a.width, a.height}; }
    int pictureWidth() const { return 1100 - margin(); }  // the stage's right edge in its pictures

private:
    int margin() const { return (1100 - width_) / 2; }
    int width_;
};

// The login screen's guest link; the server-error window's "Try again".
constexpr Place kLoginGuestLink{550, 650};
constexpr Place kErrorTryAgain{557, 454};
// The big window (894 x 715) stands at (103, 5): the bonus windows' Collect (206 x 74) at
// (455, 465) in it, x5 at (237, 465); the close button at (840, 5), 66 a side.
constexpr Place kBonusCollect{103 + 455 + 103, 5 + 465 + 37};
constexpr Place kBonusX5{103 + 237 + 103, 5 + 465 + 37};
constexpr Place kBigWindowClose{976, 43};
// The received-gifts list at (150, 115) in the big window, rows of 90, each row's Collect
// (150 x 40) at x 760 in the list, 25 below the row's top.
constexpr Place giftCollect(int row) { return {835, 115 + 90 * row + 45}; }
// The profile panel (at the stage's right edge): its BUY, which opens the silver shop, and the
// amulet badge of the player's avatar, which opens the amulet store at the worn amulet.
constexpr Place kProfileBuy{1064, 129};
constexpr Place kProfileBadge{935, 59};
// The top button panel: SCORES (the leaderboard window) and the tournament button.
constexpr Place kScoresButton{251, 35};
constexpr Place kTournamentButton{354, 35};
// The leaderboard window's tabs, 143 px apart from the day's.
constexpr int kScoreTabY = 102;
constexpr Place scoreTab(int i) { return {267 + 143 * i, kScoreTabY}; }
// The bottom-left menu button; once open, its "Send Feedback" and "Paytable" items.
constexpr Place kMenuButton{38, 704};
constexpr Place kMenuFeedback{120, 598};
constexpr Place kMenuPayTable{120, 657};
// The friends panel's tabs (the panel at the stage's right edge): FRIENDS and MORE.
constexpr Place kFriendsTab{854, 202};
constexpr Place kMoreTab{962, 202};

// The sale window (526 x 432, centred at (295, 154)): its close button at the top right and BUY at
// the bottom; the sales layer's icon at the stage's bottom left.
constexpr Place kSaleClose{791, 184};
constexpr Place kSaleBuy{558, 535};
constexpr Place kSaleIcon{46, 546};
// The purchase congratulation (its window at (399, 199)): "Back to game".
constexpr Place kCongratulationBack{557, 470};
// The tournament result windows (526 x 432, centred at (295, 154)): the round-ended window's PLAY
// A NEW ROUND and OK, the locked tournament's OK, the congratulations' OK.
constexpr Place kPlayNewRound{458, 509};
constexpr Place kRoundOk{658, 509};
constexpr Place kLockedOk{558, 499};
constexpr Place kCongratulationsOk{658, 529};

// The medium windows (317 x 342) stand at (399, 199): the received-reward window's Collect; the
// out-of-coins window's "Buy Coins"; the purchase confirmation's and the not-enough-silver popup's
// CANCEL and BUY, side by side 285 px below their top.
constexpr Place kRewardCollect{557, 471};
constexpr Place kBuyCoins{557, 370};
constexpr Place kConfirmCancel{399 + 51 + 49, 199 + 285 + 17};
constexpr Place kConfirmBuy{399 + 166 + 49, 199 + 285 + 17};
// The balancing bonus's window is a big one: Collect and, left of it, the spins offer's button.
constexpr Place kBalancingCollect{676, 620};
constexpr Place kBalancingBuySpins{103 + 238 + 103, 5 + 580 + 35};
// The send-free-silver window's "Send Silver" and the send-amulet window's first in-game friend's
// mark and Send, in the big window.
constexpr Place kSendFreeSilver{103 + 344 + 103, 5 + 540 + 37};
constexpr Place kSendAmuletFirstFriend{103 + 142 + 14, 5 + 232 + 5 + 12};
constexpr Place kSendAmulet{103 + 344 + 103, 5 + 538 + 37};
// The like-and-share widget at (640, 10), which follows the stage's right edge as the friends
// panel does: its Like (56 x 40), then the plus sign and Share.
constexpr Place kLikeButton{668, 30};
constexpr Place kShareButton{760, 30};
// The first tutorial hint's close button.
constexpr Place kHintClose{745, 376};

// The amulet store's strip (from the stage's left edge on every stage: the store's window is
// centred and its strip inset by half the difference): the strip's top, its window 72 px in,
// columns 160 wide, and in a column its BUY, its "Send to friend" once owned, and the top of a
// locked column, which shows what unlocks it.
constexpr int kStoreStripTop = 126 + 155;
constexpr Place storeBuy(int column) { return {72 + 160 * column + 28 + 49, kStoreStripTop + 240 + 17}; }
constexpr Place storeSendToFriend(int column) { return {72 + 160 * column + 24 + 55, kStoreStripTop + 180 + 14}; }
constexpr Place storeColumnTop(int column) { return {72 + 160 * column + 80, kStoreStripTop + 20}; }
// The to-unlock bubble over the first column shown: its OK.
constexpr Place kToUnlockOk{152, 508};

// The friends panel's rows, 52 apart from (855, 255); the invitation popup opens 5 px up and left
// of its row, its INVITE (189 x 34) at (13, 124) in it.
constexpr Place friendRow(int row) { return {920, 290 + 52 * row}; }
constexpr Place inviteButton(int row) { return {850 + 13 + 94, 260 + 52 * row + 124 + 17}; }

// A quick tap at a place of the phone stage.
inline std::string tap(Place p) { return e2e::tap(p.x, p.y); }

}  // namespace e2e::screens
