#pragma once

#include <QString>
#include <cstdint>
#include <string>

class QWidget;

namespace korvex {

// What the game asks of the desktop beyond its own window: dialog boxes, the
// roll sound and the help viewer. The game reaches them only through this
// interface, so tests can stand in for the player and the platform.
class Services {
 public:
  // Button sets and answers of the message box.
  enum Buttons { kOkOnly = 0, kOkCancel = 1, kRetryCancel = 5 };
  enum Answer { kOk = 1, kCancel = 2, kRetry = 4 };
  // Flag of the sound call: start playing and return at once.
  static constexpr std::uint32_t kSoundAsync = 1;
  // Commands of the help viewer.
  enum HelpCommand { kHelpContext = 1, kHelpContents = 3 };

  virtual ~Services() = default;

  // Returns the typed text, or the empty text when the player cancels.
  virtual QString inputBox(QWidget* owner, const QString& prompt, const QString& title) = 0;
  virtual int messageBox(QWidget* owner, const QString& text, int buttons, const QString& title) = 0;
  // Starts the sound file at `path`; never waits for it to end.
  virtual int sndPlaySoundA(const std::string& path, std::uint32_t flags) = 0;
  // Shows the help file: its contents, or the topic with the context number.
  virtual void showHelp(QWidget* owner, const QString& helpFile, int command, int topic) = 0;
};

}  // namespace korvex
