#pragma once

#include <QString>
#include <QtGlobal>

namespace korvex {

// The entry `symbol` of the module `name` that lies beside the program,
// loaded at the first call and kept for the program's life. Every symbol is
// bound at once, so that a module that does not fit the program fails here
// and not in the middle of its use. Null, with the reason in `why`, when it
// cannot be loaded.
QFunctionPointer moduleEntry(const QString& name, const char* symbol, QString& why);

}  // namespace korvex
