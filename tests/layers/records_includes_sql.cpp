// The records stand on QtCore: the database is out of their reach.
#include <QSqlDatabase>

#include "history/recordjson.h"
