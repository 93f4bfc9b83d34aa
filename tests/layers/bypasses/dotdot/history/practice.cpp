// The records reaching the computer players' match through a path that climbs out of their folder.
#include "history/../match/match.h"
