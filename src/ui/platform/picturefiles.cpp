/*
 * Keeps one decoded image for each path and decodes again only when the file's stat fields differ
 * from the stored stamp.
 */
#include "ui/platform/picturefiles.h"

#include <sys/stat.h>

#include <QFile>
#include <QImageReader>

namespace korvex {

QImage PictureFiles::read(const QString& path, int devicePixelRatio) {
  struct stat st {};
  if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
    read_.remove(path);
    return {};
  }
  const Stamp stamp{static_cast<long long>(st.st_dev),
                    static_cast<long long>(st.st_ino),
                    st.st_size,
                    st.st_mtim.tv_sec,
                    st.st_mtim.tv_nsec,
                    st.st_ctim.tv_sec,
                    st.st_ctim.tv_nsec};
  const auto known = read_.constFind(path);
  if (known != read_.constEnd() && known->stamp == stamp) return known->image;
  QImageReader reader(path);
  QImage image = reader.read();
  image.setDevicePixelRatio(devicePixelRatio);
  // A failed decode is stored as well, as a null image, so a broken file is not tried again until
  // its stamp changes.
  read_.insert(path, {stamp, image});
  return image;
}

}  // namespace korvex
