#pragma once

#include <QPointer>

#include "ui/platform/services.h"

struct ca_context;

namespace korvex {

class HelpViewer;

// The services as a player gets them: Qt's dialog boxes, sound through
// libcanberra, and the program's own help viewer, in the player's language
// ("de", "fr"; empty for English).
class DesktopServices : public Services {
 public:
  DesktopServices(QString programDir, QString language);
  ~DesktopServices() override;

  QString inputBox(QWidget* owner, const QString& prompt, const QString& title) override;
  int messageBox(QWidget* owner, const QString& text, int buttons, const QString& title) override;
  int sndPlaySoundA(const std::string& path, std::uint32_t flags) override;
  void showHelp(QWidget* owner, const QString& helpFile, int command, int topic) override;

 private:
  QString programDir_;
  QString language_;
  ca_context* sound_ = nullptr;
  bool soundTried_ = false;
  QPointer<HelpViewer> viewer_;
};

}  // namespace korvex
