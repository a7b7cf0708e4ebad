#include "qt/Application.h"

#include <QApplication>

#include "model/Version.h"

namespace canvora::gui {

void setUpApplication()
{
  QApplication::setApplicationName(QStringLiteral("Canvora"));
  QApplication::setApplicationVersion(QString::fromUtf8(CanvoraVersion.data(), CanvoraVersion.size()));
  QApplication::setDesktopFileName(QStringLiteral("io.github.canvora.Canvora"));
  // One style everywhere, so the table looks as laid out whatever the desktop.
  QApplication::setStyle(QStringLiteral("Fusion"));
}

}  // namespace canvora::gui
