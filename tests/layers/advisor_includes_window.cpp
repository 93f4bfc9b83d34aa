// The advisor sees the headers of its own layer and those below: the
// window's are out of its reach.
#include "advisor/advisor.h"
#include "game/frmPlay.h"
