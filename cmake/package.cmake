# The Debian package: `cpack -G DEB` in a Release build.
set(CPACK_PACKAGE_NAME kor-vex)
set(CPACK_PACKAGE_VENDOR "Kor-Vex developers")
set(CPACK_PACKAGE_CONTACT "${KORVEX_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A dice game for one player in one window. A game has thirteen turns; in\n"
       "each you roll five dice up to three times, hold the ones you like between\n"
       "rolls, and enter the dice into one of thirteen categories of the score\n"
       "card, or scratch one for nothing. Fill all thirteen and the best totals go\n"
       "onto a ten-place high-score list.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fonts, without which the captions would not fit their places,
# the database driver of the history, a plugin that the libraries' own
# dependencies do not name, and the sound library, loaded at the first sound.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6sql6-sqlite, libcanberra0")
# Qt's own translations give the standard buttons of the dialog boxes in the
# player's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
