// The layout entries of the built-in reports by data kind and "mode", as rendering dispatches
// to them. There is no Calendar mode "9".
#pragma once

#include "report/shell/layout_registry.h"

const LayoutRegistry& BuiltinLayouts();
