// The records reaching the window through a path that climbs out of their folder.
#include "history/../ui/opponents/match.h"
