// The rules stand on standard C++ alone: Qt is out of their reach.
#include <QString>

#include "scoring/rules.h"
