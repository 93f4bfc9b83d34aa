#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <array>

namespace korvex {

// Picture files as the program shows them: each showing asks for the file
// afresh, and a file is decoded again whenever it is no longer the file that
// was read (replaced, rewritten, removed), so a player's own pictures show at
// once while an unchanged file costs one stat instead of a decode.
class PictureFiles {
 public:
  // The picture in the file at `path`, drawn at `devicePixelRatio` pixels a
  // logical pixel; a null image when there is none or it cannot be read.
  QImage read(const QString& path, int devicePixelRatio = 1);

 private:
  using Stamp = std::array<long long, 7>;  // device, inode, size, modified and changed times
  struct Entry {
    Stamp stamp;
    QImage image;
  };
  QHash<QString, Entry> read_;
};

}  // namespace korvex
