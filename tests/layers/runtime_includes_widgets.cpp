// The run time stands on QtCore: the window's controls are out of its reach.
#include "ui/platform/clickable.h"
#include "ui/runtime/variant.h"
