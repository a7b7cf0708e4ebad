/*
 * Lists the folders searched for the game's bundled files and finds the first that holds a given
 * name, so an earlier folder wins.
 */
#include "qt/DataFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace canvora::gui {

QStringList dataFolders()
{
  const QString executableFolder = QCoreApplication::applicationDirPath();
  QStringList folders{executableFolder,
                      QDir::cleanPath(executableFolder + QStringLiteral("/../") + QStringLiteral(CANVORA_DATA_SUBDIR)),
                      QStringLiteral(CANVORA_INSTALLED_DATA_DIR)};
  // When a derived path equals an earlier one, removeDuplicates keeps its first place, so the
  // search order stands.
  folders.removeDuplicates();
  return folders;
}

QString findDataFile(const QStringList& folders, const QString& name)
{
  for (const QString& folder : folders) {
    const QString path = QDir(folder).filePath(name);
    if (QFileInfo(path).isFile()) return path;
  }
  return {};
}

}  // namespace canvora::gui
