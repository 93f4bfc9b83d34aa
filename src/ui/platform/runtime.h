#pragma once

#include <QString>

#include "ui/runtime/filetable.h"
#include "ui/platform/picturefiles.h"
#include "ui/runtime/randomsource.h"

namespace korvex {

class Services;

// What lives for the whole run of the program, across New Games: the random
// source, the open files, the picture files, the program's and the cache
// directory and the desktop services.
struct Runtime {
  RandomSource random;
  FileTable files;
  PictureFiles pictures;
  QString programDir;
  QString cacheDir;  // where the program keeps what it can work out again
  Services* services = nullptr;

  // The program's directory followed by a file name.
  QString programFile(const QString& name) const { return programDir + QLatin1Char('/') + name; }
};

}  // namespace korvex
