#pragma once

class QWidget;

namespace korvex {

// Keeps `widget` out of what a screen reader finds among its parent's
// children: a caption whose neighbour's name already says it all.
void hideFromScreenReader(QWidget* widget);
// Lets a widget's children be hidden by hideFromScreenReader().
void groupForScreenReader(QWidget* parent);

}  // namespace korvex
