#pragma once
// Where the files that travel with the game lie: the rules text and the font bundle.

#include <QString>
#include <QStringList>

namespace canvora::gui {

// In the order searched: beside the executable, then the data folder of an installed copy
// (found from the executable, then as configured).
QStringList dataFolders();

// The first of `folders` that holds `name`; empty when none does.
QString findDataFile(const QStringList& folders, const QString& name);

}  // namespace canvora::gui
