// The advisor reaching the window past a comment that hides the path.
#include /**/ "game/frmPlay.h"
