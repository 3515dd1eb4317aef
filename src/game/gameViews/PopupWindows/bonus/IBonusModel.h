#pragma once

#include <memory>

namespace zelvo {

class ProtoGlobalVars;

// What a start-bonus model adds to the popup model: crediting the bonus and the record it shows.
class IBonusModel {
public:
    virtual ~IBonusModel() = default;
    // Adds the record's total to the player's silver and puts on its talisman, at most once.
    virtual void AddBonus() = 0;
    // The record the window shows; the same one for the popup's whole life.
    virtual std::shared_ptr<ProtoGlobalVars> getViewData() = 0;
};

}  // namespace zelvo
