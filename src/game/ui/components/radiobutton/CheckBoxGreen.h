#pragma once

#include "ui/components/checkbox/CheckBox.h"

namespace zelvo {

// The green check box of the friend pickers and the tournaments filter: the base's own green
// pictures ("send_free_silver_check.png" and "send_free_silver_uncheck.png").
class CheckBoxGreen : public CheckBox {};

}  // namespace zelvo
