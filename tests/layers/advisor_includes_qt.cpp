// The advisor stands on standard C++ and threads: Qt is out of its reach.
#include <QString>

#include "advisor/advisor.h"
