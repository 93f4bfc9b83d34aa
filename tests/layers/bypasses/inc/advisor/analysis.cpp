// The advisor taking in a file that is no header.
#include "advisor/window.inc"
