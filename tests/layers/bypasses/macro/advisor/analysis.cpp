// The advisor reaching the window through a macro that names the header.
#define KORVEX_WINDOW "game/frmPlay.h"
#include KORVEX_WINDOW
