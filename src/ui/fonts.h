#pragma once

#include <QFont>

namespace korvex {

// The window's fonts, chosen from what the program installs so that every
// machine draws the same window.
QFont windowFont();
QFont posterFont();    // the Roll button
QFont standoutFont();  // the "Scores" heading

}  // namespace korvex
