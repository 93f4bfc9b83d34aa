#include "ui/platform/desktopservices.h"

#include <canberra.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLibrary>
#include <QLineEdit>
#include <QMessageBox>
#include <QWindow>
#include <type_traits>

#include "ui/platform/helpviewer.h"
#include "ui/runtime/textfit.h"

namespace korvex {

namespace {

// Title bars draw the title in a larger bold font beside the window's icon
// and three buttons; a box this wide shows its whole title on the common
// desktops.
int titleBarWidth(const QWidget& box, const QString& title) {
  QFont bold = box.font();
  bold.setBold(true);
  constexpr int kIconAndButtons = 4 * 40;
  return QFontMetrics(bold).horizontalAdvance(title) * 5 / 4 + kIconAndButtons;
}

// libcanberra and the sound libraries under it, loaded at the first sound
// rather than at every start; all null when it cannot be loaded.
struct Canberra {
  decltype(&ca_context_create) create = nullptr;
  decltype(&ca_context_destroy) destroy = nullptr;
  decltype(&ca_context_cancel) cancel = nullptr;
  decltype(&ca_context_play) play = nullptr;
};

const Canberra& canberra() {
  static const Canberra loaded = [] {
    QLibrary library(QStringLiteral("canberra"), 0);
    const auto find = [&library](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
      return function != nullptr;
    };
    Canberra functions;
    if (find(functions.create, "ca_context_create") && find(functions.destroy, "ca_context_destroy") &&
        find(functions.cancel, "ca_context_cancel") && find(functions.play, "ca_context_play")) {
      return functions;
    }
    return Canberra{};
  }();
  return loaded;
}

}  // namespace

DesktopServices::DesktopServices(QString programDir, QString language)
    : programDir_(std::move(programDir)), language_(std::move(language)) {}

DesktopServices::~DesktopServices() {
  if (sound_ != nullptr) canberra().destroy(sound_);
  delete viewer_;
}

QString DesktopServices::inputBox(QWidget* owner, const QString& prompt, const QString& title) {
  QInputDialog box(owner);
  box.setWindowTitle(title);
  box.setLabelText(prompt);
  box.setInputMode(QInputDialog::TextInput);
  // The box keeps its own layout's width, so the field is what widens it.
  auto* field = box.findChild<QLineEdit*>();
  if (field != nullptr) field->setMinimumWidth(titleBarWidth(box, title));
  // The typed name goes into the field, even where a window beside the game
  // opens and takes the keys while the box is up.
  const auto takeKeys = [&box, field] {
    box.activateWindow();
    if (field != nullptr) field->setFocus(Qt::ActiveWindowFocusReason);
  };
  QMetaObject::invokeMethod(&box, takeKeys, Qt::QueuedConnection);
  QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &box, [&box, takeKeys](QWindow* now) {
    if (box.isVisible() && now != nullptr && now != box.windowHandle()) takeKeys();
  });
  // The box takes only what the list stores of a name.
  QObject::connect(&box, &QInputDialog::textValueChanged, &box, [&box](const QString& text) {
    const QString fitted = fitName(text);
    if (fitted != text) box.setTextValue(fitted);
  });
  return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

int DesktopServices::messageBox(QWidget* owner, const QString& text, int buttons, const QString& title) {
  QMessageBox::StandardButtons shown = QMessageBox::Ok;
  if (buttons == kOkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
  if (buttons == kRetryCancel) shown = QMessageBox::Retry | QMessageBox::Cancel;
  QMessageBox box(QMessageBox::NoIcon, title, text, shown, owner);
  switch (box.exec()) {
    case QMessageBox::Cancel:
      return kCancel;
    case QMessageBox::Retry:
      return kRetry;
    default:
      return kOk;
  }
}

int DesktopServices::sndPlaySoundA(const std::string& path, std::uint32_t flags) {
  (void)flags;  // every sound here plays asynchronously
  if (!soundTried_) {
    soundTried_ = true;
    if (canberra().create == nullptr || canberra().create(&sound_) != CA_SUCCESS) sound_ = nullptr;
  }
  if (sound_ == nullptr) return 0;
  // Each call starts the sound anew, cutting off the one still playing.
  constexpr std::uint32_t kRollSound = 1;
  canberra().cancel(sound_, kRollSound);
  return canberra().play(sound_, kRollSound, CA_PROP_MEDIA_FILENAME, path.c_str(), nullptr) == CA_SUCCESS ? 1 : 0;
}

void DesktopServices::showHelp(QWidget* owner, const QString& helpFile, int command, int topic) {
  if (viewer_ == nullptr) viewer_ = new HelpViewer(owner);
  viewer_->showFile(programDir_, helpFile, language_, command == kHelpContents ? 0 : topic);
}

}  // namespace korvex
