#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Point.h"

namespace zelvo {

class IPlayerResources;
class MainEffectController;
class SimpleEffectController;
class ZelvoInfoController;
class ZelvoInfoView;

// What the flying points reach on the game screen; each gives none (or the origin) while the piece
// it reaches does not exist.
namespace effect_targets {

// The stage point of an object's origin; (0, 0) without one.
platform::display::Point stageOrigin(const platform::display::DisplayObject* object);
// A stage point in the coordinates of the effect layers (those of the game view).
platform::display::Point toEffectLayers(platform::display::Point stage);
// The points line of the profile panel: its view and its controller.
std::shared_ptr<ZelvoInfoView> zelvoInfoView();
std::shared_ptr<ZelvoInfoController> zelvoInfo();
// The current player's balances.
std::shared_ptr<IPlayerResources> resources();
std::shared_ptr<MainEffectController> mainEffect();
// Removes a finished effect from its layer and disposes it.
void remove(const std::weak_ptr<SimpleEffectController>& effect);
void sound(const std::string& name);

}  // namespace effect_targets
}  // namespace zelvo
