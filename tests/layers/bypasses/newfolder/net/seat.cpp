// A new folder reaching the window.
#include "game/frmPlay.h"
