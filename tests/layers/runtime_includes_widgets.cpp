// The run time stands on QtCore: the window's controls are out of its reach.
#include <QLabel>

#include "ui/runtime/variant.h"
