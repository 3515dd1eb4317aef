#pragma once

#include "ui/components/list/filtered/FilteredItemsList.h"
#include "ui/components/list/filtered/SingleCheckGroup.h"

namespace zelvo {

// A filtered item group with at most one checked row.
class FilteredSingleCheckItemsList : public SingleCheckGroup<FilteredItemsList> {};

}  // namespace zelvo
