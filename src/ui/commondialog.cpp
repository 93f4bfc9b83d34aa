/*
 * Hands the help file and command, as last set by the caller, to the help service with the owner
 * window.
 */
#include "ui/commondialog.h"

#include <QWidget>

#include "ui/platform/runtime.h"
#include "ui/platform/services.h"

namespace korvex {

CommonDialog::CommonDialog(Runtime& runtime, QWidget* owner) : QObject(owner), runtime_(runtime), owner_(owner) {
  setObjectName(QStringLiteral("CommonDialog1"));
}

void CommonDialog::ShowHelp() { runtime_.services->showHelp(owner_, HelpFile, HelpCommand, 0); }

}  // namespace korvex
