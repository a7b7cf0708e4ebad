/*
 * Builds the reference window by walking every control of the board. Each control gets, in order,
 * the furnished picture widget if it has a picture name and a picture hook is set, otherwise the
 * plain widget its name calls for; controls matching no name get none and are skipped. A made
 * widget is dressed, placed, enabled or disabled, given its tooltip and caption, and shown or
 * hidden. The two menus are added last.
 */
#include "ReferenceTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <initializer_list>
#include <string_view>

namespace canvora::bench {
namespace {

bool startsWith(const std::string& name, std::string_view prefix) { return name.rfind(prefix, 0) == 0; }

bool startsWithAny(const std::string& name, std::initializer_list<std::string_view> prefixes)
{
  for (std::string_view p : prefixes)
    if (startsWith(name, p)) return true;
  return false;
}

// Only boxed labels get a frame and a white fill; unboxed ones paint no background, so the green
// table shows through them.
QLabel* label(QWidget* table, bool boxed)
{
  auto* l = new QLabel(table);
  l->setTextFormat(Qt::PlainText);
  l->setAlignment(Qt::AlignCenter);
  if (boxed) {
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAutoFillBackground(true);
    QPalette white = l->palette();
    white.setColor(QPalette::Window, Qt::white);
    l->setPalette(white);
  }
  return l;
}

// The names the picture hook may furnish. The same names fall back to a plain empty widget when
// the hook gives none.
bool isPicture(const std::string& name)
{
  return startsWithAny(name, {"a(", "b(", "c(", "d(", "BidPic", "Image", "myHand("});
}

// The widget the game uses for a control of that name, as plain as Qt makes it.
QWidget* widgetFor(const std::string& name, QWidget* table)
{
  // Exact names come first, then prefixes in this order. So "AW_pass" matches the button list
  // before the "AW_" label prefix and becomes a button, not a label.
  if (name == "BidBox") return new QLineEdit(table);
  if (name == "History") return new QPlainTextEdit(table);
  if (startsWithAny(name, {"BidButton", "BW_confirm", "CanSecond", "NoSecondCard", "AW_pass", "BidUPUP", "bidUP",
                           "BidDOWNDOWN", "bidDOWN"}))
    return new QPushButton(table);
  if (startsWithAny(name, {"Label", "ValueLbl(", "SoldLbl(", "WorthLbl(", "status"})) return label(table, true);
  if (startsWithAny(name, {"nameLbl(", "CardsInHandLbl(", "CardsBoughtLbl(", "AW_"})) return label(table, false);
  // Tiles, hand slots, artist pictures, markers and lines: drawn by the game, empty here.
  if (startsWithAny(name, {"Shape", "bShape", "Line1"}) || isPicture(name)) return new QWidget(table);
  // No widget: the caller skips controls of any other name.
  return nullptr;
}

}  // namespace

QWidget* buildReferenceWindow(QMainWindow& window, const Board& board, const Furnishing& furnishing)
{
  window.setWindowTitle(QString::fromStdString(board.window.caption));
  auto* table = new QWidget(&window);
  // The table's size is fixed, so the main window's size follows from it plus the menu bar.
  table->setFixedSize(MainWindowWidth, MainWindowHeight);
  table->setAutoFillBackground(true);
  QPalette green = table->palette();
  green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  table->setPalette(green);
  window.setCentralWidget(table);

  forEachControl(board, [&](const std::string& name, const Control& c) {
    // The picture hook is asked only for picture names, and may return null to fall back to the
    // plain widget.
    QWidget* w = furnishing.picture && isPicture(name) ? furnishing.picture(name, c, table) : nullptr;
    if (!w) w = widgetFor(name, table);
    if (!w) return;
    // Dressing runs before geometry, state and text are set, so a font set here applies when the
    // caption goes in.
    if (furnishing.dress) furnishing.dress(name, w);
    w->setGeometry(c.left, c.top, c.width, c.height);
    w->setEnabled(c.enabled);
    if (!c.tooltip.empty()) w->setToolTip(QString::fromStdString(c.tooltip));
    const QString caption = QString::fromStdString(c.caption);
    // Only labels, buttons and line edits take the caption; the history box, plain widgets and
    // pictures keep none.
    if (auto* l = qobject_cast<QLabel*>(w)) l->setText(caption);
    if (auto* b = qobject_cast<QPushButton*>(w)) b->setText(caption);
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setText(caption);
    // Visibility is set last, once the widget is fully set up.
    w->setVisible(c.visible);
  });

  // Each menu item takes its caption and its shortcut from a control of the board.
  auto item = [](QMenu* menu, const Control& c) {
    menu->addAction(QString::fromStdString(c.caption))->setShortcut(QKeySequence(QString::fromStdString(c.shortcut)));
  };
  QMenu* gameMenu = window.menuBar()->addMenu(QString::fromStdString(board.mnuGame.caption));
  item(gameMenu, board.menuStartNewGame);
  gameMenu->addSeparator();
  item(gameMenu, board.leave);
  QMenu* helpMenu = window.menuBar()->addMenu(QString::fromStdString(board.mnuHelp.caption));
  item(helpMenu, board.mnuRunReadme);
  helpMenu->addSeparator();
  item(helpMenu, board.mnuAbout);
  // The table is returned so that callers can reach the widgets parented to it.
  return table;
}

}  // namespace canvora::bench
