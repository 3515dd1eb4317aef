#pragma once

#include "ui/components/checkbox/CheckBox.h"

namespace zelvo {

// The green round box of the single-choice lists. It toggles as any check box (a second tap
// unchecks it); keeping one checked in a group is the list's business.
class RadioButtonGreen : public CheckBox {
public:
    RadioButtonGreen();

protected:
    States createStates() override;
};

}  // namespace zelvo
