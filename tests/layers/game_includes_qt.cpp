// The game value stands on standard C++ alone: Qt is out of its reach.
#include <QString>

#include "play/game.h"
