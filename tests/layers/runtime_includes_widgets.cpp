// The run time stands on QtCore: the window's controls are out of its reach.
#include "ui/platform/label.h"
#include "ui/runtime/variant.h"
