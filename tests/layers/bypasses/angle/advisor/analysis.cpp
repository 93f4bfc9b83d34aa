// The advisor reaching the window by an include in angle brackets.
#include <game/frmPlay.h>
