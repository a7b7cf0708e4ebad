// The floor of the start-up benchmark: an empty Qt window of the game's outer size.

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
  QApplication app(argc, argv);
  QWidget window;
  window.setFixedSize(776, 646 + 22);  // the table and the Fusion menu bar above it
  window.setWindowTitle(QStringLiteral("Canvora"));
  window.show();
  return app.exec();
}
