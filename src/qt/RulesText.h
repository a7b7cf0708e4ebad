#pragma once
// The help command: readme.txt in the system's plain-text editor, started without waiting
// and never through a shell, so a folder name with blanks or shell characters stays one
// argument. When no editor can be started, the rules appear in a window of our own.

#include <QCoreApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <functional>

#include "model/Shell.h"
#include "qt/DataFolders.h"

namespace canvora::gui {

// Starts the editor on the file; false when nothing could be started.
using EditorLauncher = std::function<bool(const QString& path)>;

// The first folder's readme.txt that exists; the first candidate when none does, so the
// editor can say in its own words that the file is missing.
QString locateRulesText(const QStringList& folders);
// Windows: notepad.exe from the Windows directory; elsewhere the desktop's handler.
bool openInPlainTextEditor(const QString& path);

class DesktopShell final : public Shell {
  Q_DECLARE_TR_FUNCTIONS(DesktopShell)

public:
  explicit DesktopShell(QWidget* owner, QStringList folders = dataFolders(),
                        EditorLauncher launch = openInPlainTextEditor);
  void openRulesText() override;
  // The read-only window shown when no editor could be started, while it is open.
  QDialog* rulesWindow() const { return window_; }

private:
  void showRulesWindow(const QString& path);

  QPointer<QWidget> owner_;
  QStringList folders_;
  EditorLauncher launch_;
  QPointer<QDialog> window_;
};

}  // namespace canvora::gui
