/*
 * Finds the rules text in the data folders and hands its path to the editor launcher, falling back
 * to a read-only window of its own when the launcher reports failure. openRulesText always locates
 * the file first, then launches, then falls back. The fallback dialog is kept in a guarded
 * pointer, so one open window is refilled and raised rather than duplicated.
 */
#include "qt/RulesText.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QProcess>
#include <QUrl>
#include <QVBoxLayout>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "qt/Language.h"

namespace canvora::gui {

// Each language variant is searched across all the folders before the next variant is tried, so
// the order of the variants decides, not the order of the folders.
QString locateRulesText(const QStringList& folders)
{
  // The rules in the player's language where they lie beside the English.
  for (const QString& name : languageVariantsOf(QStringLiteral("readme.txt"))) {
    const QString found = findDataFile(folders, name);
    if (!found.isEmpty()) return QDir::toNativeSeparators(found);
  }
  // With no folders at all the fallback lies beside the executable; the returned path need not
  // exist.
  const QString first = folders.isEmpty() ? QCoreApplication::applicationDirPath() : folders.first();
  return QDir::toNativeSeparators(QDir(first).filePath(QStringLiteral("readme.txt")));
}

bool openInPlainTextEditor(const QString& path)
{
#ifdef Q_OS_WIN
  // One spare slot holds the terminator. A return of 0 means failure, and one above MAX_PATH is
  // the size the buffer would have needed, so both give false and send the caller to its own
  // window.
  wchar_t folder[MAX_PATH + 1] = {};
  const UINT length = GetWindowsDirectoryW(folder, MAX_PATH);
  if (length == 0 || length > MAX_PATH) return false;
  const QString notepad = QString::fromWCharArray(folder, static_cast<int>(length)) + QStringLiteral("\\notepad.exe");
  // startDetached gives false when the process could not be started, which is what triggers the
  // fallback window.
  return QProcess::startDetached(notepad, {path});
#else
  return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#endif
}

DesktopShell::DesktopShell(QWidget* owner, QStringList folders, EditorLauncher launch)
    : owner_(owner), folders_(std::move(folders)), launch_(std::move(launch))
{
}

void DesktopShell::openRulesText()
{
  const QString path = locateRulesText(folders_);
  // A failed launch is the only way into the fallback window.
  if (!launch_(path)) showRulesWindow(path);
}

void DesktopShell::showRulesWindow(const QString& path)
{
  // The dialog deletes itself on close and the guarded pointer then reads null, so the next call
  // builds a fresh one.
  if (!window_) {
    window_ = new QDialog(owner_);
    window_->setObjectName(QStringLiteral("rulesWindow"));
    window_->setAttribute(Qt::WA_DeleteOnClose);
    window_->setWindowTitle(tr("How to play Canvora"));
    window_->resize(640, 520);
    auto* text = new QPlainTextEdit(window_);
    text->setReadOnly(true);
    text->setAccessibleName(tr("Rules of Canvora"));
    // The rules' tables line up in columns only in a fixed-width face.
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* layout = new QVBoxLayout(window_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
  }
  QFile file(path);
  // The only QPlainTextEdit the dialog holds is the one made above.
  auto* text = window_->findChild<QPlainTextEdit*>();
  // The file is read anew on every call, so a window that stays open shows the text as it is now.
  text->setPlainText(file.open(QIODevice::ReadOnly | QIODevice::Text)
                         ? QString::fromUtf8(file.readAll())
                         //: %1 is the file the rules were looked for in.
                         : tr("The rules text was not found at %1.").arg(QDir::toNativeSeparators(path)));
  window_->show();
  window_->raise();
  window_->activateWindow();
}

}  // namespace canvora::gui
