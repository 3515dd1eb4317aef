#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace platform::canvas {
class GpuTextField;
}
namespace platform::display {
class DisplayObject;
class DisplayObjectContainer;
class Sprite;
}

namespace zelvo {

class BaseButton;
class IPlayer;
class PlayerController;
struct TextStyle;

// What the friend popups share.

// Where the player block of a friend popup stands.
constexpr double POPUP_PLAYER_X = 12;
constexpr double POPUP_PLAYER_Y = 12;
// Where the small buttons stand, and their width.
constexpr double POPUP_BUTTON_X = 13;

// The player block at the top of a friend popup: the player's row built as the list builds it
// (the name cut at 25 characters, the tournament place badge), then made to take no touches (so
// a touch on it reaches the popup's back), without its INVITE button, added to `parent`. An
// `inert` block is built as an untouchable row instead (the shorter name, no badge). None
// without a player.
std::shared_ptr<PlayerController> popupPlayerBlock(platform::display::DisplayObjectContainer& parent,
                                                   const std::shared_ptr<IPlayer>& player, bool inert = false);

// A full-width small button at (13, y) of `parent`, calling `action` when tapped.
std::shared_ptr<BaseButton> popupButton(platform::display::DisplayObjectContainer& parent, const std::string& label,
                                        double y, std::function<void()> action);

// A text of `parent` at (x, y) in a box of `width` x `height`, in the style, taking no touches
// (a touch on it reaches the popup's back).
std::shared_ptr<platform::canvas::GpuTextField> popupText(platform::display::DisplayObjectContainer& parent,
                                                          const std::string& text, const TextStyle& style, double x,
                                                          double y, double width, double height);

// The amount line of the silver popups at (x, y) of `parent`: the silver coin icon and
// "50 silver coins" in bold beside it, taking no touches.
std::shared_ptr<platform::display::Sprite> popupSilverCoins(platform::display::DisplayObjectContainer& parent,
                                                            double x, double y);

// Takes the widgets off their popup and frees them; each pointer is emptied.
template <class... Widgets>
void dropPopupWidgets(std::shared_ptr<Widgets>&... widgets);
void dropPopupWidget(std::shared_ptr<platform::display::DisplayObject> widget);
template <class... Widgets>
void dropPopupWidgets(std::shared_ptr<Widgets>&... widgets) {
    (dropPopupWidget(std::move(widgets)), ...);
}

// Asks the player for the silver of a request between players: the "ASK_SILVER" command (its
// answer is not read) and, for an offline player, the social network's ask-for request too.
void askSilverOf(const std::shared_ptr<IPlayer>& player);

// Opens the send-silver confirmation for the player at (x, y) of the friend popup layer, with
// the player as its values and its `userInfo`.
void openSendSilverTo(const std::shared_ptr<IPlayer>& player, double x, double y);

}  // namespace zelvo
