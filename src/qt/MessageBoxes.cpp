#include "qt/MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace canvora::gui {
namespace {

int ask(QWidget* owner, const std::string& text, QMessageBox::StandardButtons buttons)
{
  QMessageBox box(QMessageBox::NoIcon, messageBoxTitle(), QString::fromStdString(text), buttons, owner);
  box.setObjectName(QStringLiteral("canvoraMessage"));
  // Plain text: a figure or name must never be read as markup.
  box.setTextFormat(Qt::PlainText);
  return runModal(box, owner);
}

}  // namespace

QString messageBoxTitle()
{
  //: The game's name, the caption of its message boxes.
  return QCoreApplication::translate("MessageBoxes", "Canvora");
}

int runModal(QDialog& box, QWidget* owner)
{
  const int answer = box.exec();
  // A box over another box gives the keyboard back to the one below.
  QWidget* below = QApplication::activeModalWidget();
  if (!below && owner) below = owner->window();
  if (below && below->isVisible()) below->activateWindow();
  return answer;
}

void MessageBoxes::message(const std::string& text) { ask(owner_, text, QMessageBox::Ok); }

bool MessageBoxes::askYesNo(const std::string& text)
{
  return ask(owner_, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace canvora::gui
