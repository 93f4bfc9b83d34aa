#pragma once

#include <QString>

#include "ui/platform/picturefiles.h"
#include "ui/runtime/filetable.h"
#include "ui/runtime/randomsource.h"

namespace korvex {

class Services;
namespace history {
class Recorder;
}

// What lives for the whole run of the program, across New Games: the random
// source, the open files, the picture files, the program's and the cache
// directory, the desktop services and the history of games.
struct Runtime {
  RandomSource random;
  FileTable files;
  PictureFiles pictures;
  QString programDir;
  QString cacheDir;      // where the program keeps what it can work out again
  QString settingsFile;  // where the player's choices are kept between runs; none when empty
  Services* services = nullptr;
  history::Recorder* history = nullptr;  // keeps every game played; none, and no statistics, without it

  // The program's directory followed by a file name.
  QString programFile(const QString& name) const { return programDir + QLatin1Char('/') + name; }
};

}  // namespace korvex
