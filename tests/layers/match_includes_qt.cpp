// The computer players' match stands on the advisor and standard C++ alone: Qt is out of its reach.
#include <QString>

#include "match/match.h"
