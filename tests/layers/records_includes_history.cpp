// The records see the headers of their own layer and those below: the
// history's database is out of their reach.
#include "history/recordjson.h"
#include "history/historystore.h"
