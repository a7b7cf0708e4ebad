// The window under a light desktop palette and under a dark one, read from the pixels it
// paints rather than from its palettes. The menus, windows and dialogs take the palette as it
// comes, so every text there must stand out from what lies right behind it; the table keeps
// the game's own colours, so it must be painted alike under both, its controls' captions
// standing out whether enabled or greyed. The table's written colours are printed with their
// contrast under both palettes.
//
// With CANVORA_SHOTS_DIR set, the main window, the statistics, the auction log, the About
// box, a message box, a menu and the rules window are saved there under each palette.

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <iomanip>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "GuiSupport.h"
#include "players/Autopilot.h"
#include "qt/AboutDialog.h"
#include "qt/AuctionLogWindow.h"
#include "qt/CardFaces.h"
#include "qt/FrameShow.h"
#include "qt/HintLine.h"
#include "qt/PictureView.h"
#include "qt/RulesText.h"
#include "qt/SeatNameLabel.h"

namespace canvora::guitest {
namespace {

constexpr double Legible = 4.5;

struct RoleColour {
  QPalette::ColorRole role;
  const char* light;
  const char* dark;
};
// Every role in every group; the greyed texts then take the disabled group's own.
const RoleColour PaletteColours[] = {
    {QPalette::Window, "#efefef", "#2b2b2b"},
    {QPalette::WindowText, "#000000", "#e0e0e0"},
    {QPalette::Base, "#ffffff", "#1e1e1e"},
    {QPalette::AlternateBase, "#f7f7f7", "#262626"},
    {QPalette::ToolTipBase, "#ffffdc", "#3c3c3c"},
    {QPalette::ToolTipText, "#000000", "#e0e0e0"},
    {QPalette::PlaceholderText, "#5e5e5e", "#a8a8a8"},
    {QPalette::Text, "#000000", "#e0e0e0"},
    {QPalette::Button, "#efefef", "#353535"},
    {QPalette::ButtonText, "#000000", "#e0e0e0"},
    {QPalette::BrightText, "#ffffff", "#ff6b6b"},
    {QPalette::Light, "#ffffff", "#4a4a4a"},
    {QPalette::Midlight, "#cacaca", "#3e3e3e"},
    {QPalette::Mid, "#b8b8b8", "#242424"},
    {QPalette::Dark, "#9f9f9f", "#1a1a1a"},
    {QPalette::Shadow, "#767676", "#000000"},
    {QPalette::Highlight, "#1f6fb5", "#2f65ca"},
    {QPalette::HighlightedText, "#ffffff", "#ffffff"},
    {QPalette::Link, "#0b57a4", "#6ab0ff"},
    {QPalette::LinkVisited, "#6f2da8", "#b08aff"},
};
const RoleColour GreyedColours[] = {
    {QPalette::WindowText, "#5e5e5e", "#b4b4b4"},
    {QPalette::Text, "#5e5e5e", "#b4b4b4"},
    {QPalette::ButtonText, "#5e5e5e", "#b4b4b4"},
    {QPalette::Base, "#efefef", "#2b2b2b"},
};

QPalette desktopPalette(bool dark)
{
  QPalette palette;
  for (const auto& c : PaletteColours) palette.setColor(c.role, QColor(QLatin1String(dark ? c.dark : c.light)));
  for (const auto& c : GreyedColours)
    palette.setColor(QPalette::Disabled, c.role, QColor(QLatin1String(dark ? c.dark : c.light)));
  return palette;
}

// The application's palette for as long as it lives; the one before it afterwards, so that
// the other tests see the usual one.
class UnderPalette {
public:
  explicit UnderPalette(const QPalette& palette) : before_(QApplication::palette())
  {
    QApplication::setPalette(palette);
  }
  ~UnderPalette() { QApplication::setPalette(before_); }
  UnderPalette(const UnderPalette&) = delete;
  UnderPalette& operator=(const UnderPalette&) = delete;

private:
  QPalette before_;
};

// A text as it was painted. What lies behind it is the commonest colour along the edge of
// its letters' box, which the letters touch only here and there (across a button's gradient
// face no one colour fills the box); its ink is the colour that stands out most from that.
struct Reading {
  QString window, who, text;
  QColor ink, ground;
  double ratio = 1;
  bool tables = false;   // on the table, in the game's own colours
  bool control = false;  // a button, field or text box of the table
};

Reading readBox(const QImage& shot, const QRect& letters)
{
  const QRect box = letters.intersected(shot.rect());
  std::map<QRgb, int> edge;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x)
      if (y == box.top() || y == box.bottom() || x == box.left() || x == box.right())
        ++edge[shot.pixel(x, y) | 0xFF000000u];
  Reading r;
  int most = 0;
  for (const auto& [colour, count] : edge)
    if (count > most) {
      most = count;
      r.ground = QColor::fromRgb(colour);
    }
  r.ink = r.ground;
  for (int y = box.top(); y <= box.bottom(); ++y)
    for (int x = box.left(); x <= box.right(); ++x) {
      const QColor pixel = QColor::fromRgb(shot.pixel(x, y));
      const double ratio = gui::contrastRatio(pixel, r.ground);
      if (ratio > r.ratio) {
        r.ratio = ratio;
        r.ink = pixel;
      }
    }
  return r;
}

QString nameOf(const QObject* o)
{
  return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

QString snippet(QString text)
{
  text = QTextDocumentFragment::fromHtml(text).toPlainText().simplified();
  text.remove(QLatin1Char('&'));
  return text.size() > 28 ? text.left(28) + QStringLiteral("...") : text;
}

// Where a widget shows text, in its own pixels.
struct Place {
  QString who, text;
  QRect box;
};

Place lettersIn(const QWidget* w, const QRect& area, int flags, const QString& text, const QString& who)
{
  return {who, text, w->fontMetrics().boundingRect(area, flags, text).intersected(area)};
}

void placesOfLabel(const QLabel* label, std::vector<Place>& out)
{
  if (label->text().isEmpty()) return;
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
  const int margin = label->margin();
  const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
  const int flags = static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
  out.push_back(rich ? Place{nameOf(label), label->text(), area}
                     : lettersIn(label, area, flags, label->text(), nameOf(label)));
}

void placesOfItemView(const QAbstractItemView* view, std::vector<Place>& out)
{
  const QAbstractItemModel* model = view->model();
  const QRect shown = view->viewport()->rect();
  for (int row = 0; row < model->rowCount(); ++row)
    for (int column = 0; column < model->columnCount(); ++column) {
      const QModelIndex index = model->index(row, column);
      const QRect cell = view->visualRect(index);
      const QString text = index.data().toString();
      if (text.isEmpty() || !shown.contains(cell)) continue;
      const QRect inside = cell.adjusted(2, 1, -2, -1).translated(view->viewport()->pos());
      out.push_back({QStringLiteral("%1 [%2,%3]").arg(nameOf(view)).arg(row).arg(column), text, inside});
    }
}

void placesOfHeader(const QHeaderView* header, std::vector<Place>& out)
{
  const bool across = header->orientation() == Qt::Horizontal;
  for (int i = 0; i < header->count(); ++i) {
    if (header->isSectionHidden(i)) continue;
    const QString text = header->model()->headerData(i, header->orientation()).toString();
    const int at = header->sectionViewportPosition(i), size = header->sectionSize(i);
    const QRect section = across ? QRect(at, 0, size, header->height()) : QRect(0, at, header->width(), size);
    if (text.isEmpty() || !header->viewport()->rect().contains(section)) continue;
    const QRect inside = section.adjusted(4, 3, -4, -3).translated(header->viewport()->pos());
    out.push_back({QStringLiteral("%1 %2").arg(nameOf(header)).arg(i), text, inside});
  }
}

template <class Bar>
void placesOfMenu(const Bar* menu, std::vector<Place>& out)
{
  for (QAction* action : menu->actions()) {
    if (!action->isVisible() || action->isSeparator() || action->text().isEmpty()) continue;
    const QRect inside = menu->actionGeometry(action).adjusted(2, 1, -2, -1);
    out.push_back({nameOf(menu) + QLatin1Char(' ') + nameOf(action), action->text(), inside});
  }
}

// The words on a card face or tile, drawn into its picture.
void placesOfFace(const gui::PictureView* face, std::vector<Place>& out)
{
  if (face->cardFace() == 0) return;
  const gui::FaceLayout layout = gui::faceLayout(face->cardFace(), QSizeF(face->size()));
  const gui::FaceLabels words = gui::faceLabels(face->cardFace());
  out.push_back({nameOf(face) + QStringLiteral(" artist"), words.artist, layout.artist.toRect()});
  if (!words.kind.isEmpty()) out.push_back({nameOf(face) + QStringLiteral(" kind"), words.kind, layout.kind.toRect()});
}

std::vector<Place> placesOf(const QWidget* w)
{
  std::vector<Place> out;
  if (auto* label = qobject_cast<const QLabel*>(w)) {
    placesOfLabel(label, out);
  } else if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
    const QRect area = button->rect().adjusted(4, 4, -4, -4);
    if (!button->text().isEmpty())
      out.push_back(lettersIn(button, area, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, button->text(),
                              nameOf(button)));
  } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
    const QRect area = edit->rect().adjusted(3, 3, -3, -3);
    if (!edit->displayText().isEmpty())
      out.push_back(lettersIn(edit, area, static_cast<int>(edit->alignment()), edit->displayText(), nameOf(edit)));
  } else if (auto* plain = qobject_cast<const QPlainTextEdit*>(w)) {
    const QRect inside = plain->viewport()->geometry().adjusted(2, 2, -2, -2);
    if (!plain->toPlainText().isEmpty()) out.push_back({nameOf(plain), plain->toPlainText(), inside});
  } else if (auto* rich = qobject_cast<const QTextEdit*>(w)) {
    const QRect inside = rich->viewport()->geometry().adjusted(2, 2, -2, -2);
    if (!rich->toPlainText().isEmpty()) out.push_back({nameOf(rich), rich->toPlainText(), inside});
  } else if (auto* header = qobject_cast<const QHeaderView*>(w)) {
    placesOfHeader(header, out);
  } else if (auto* view = qobject_cast<const QAbstractItemView*>(w)) {
    placesOfItemView(view, out);
  } else if (auto* menu = qobject_cast<const QMenu*>(w)) {
    placesOfMenu(menu, out);
  } else if (auto* bar = qobject_cast<const QMenuBar*>(w)) {
    placesOfMenu(bar, out);
  } else if (auto* face = qobject_cast<const gui::PictureView*>(w)) {
    placesOfFace(face, out);
  }
  return out;
}

// Whether widgets shown above `w` among its siblings hide a quarter of `box` or more; a label
// that fills no background hides nothing but its letters.
bool covered(const QWidget* w, const QRect& box)
{
  const QWidget* parent = w->parentWidget();
  if (!parent || w->isWindow()) return false;
  const QRect inParent = box.translated(w->pos());
  QRegion hidden;
  const QObjectList& siblings = parent->children();
  for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
    const auto* s = qobject_cast<const QWidget*>(siblings[i]);
    if (!s || !s->isVisible() || s->isWindow()) continue;
    if (qobject_cast<const QLabel*>(s) && !s->autoFillBackground()) continue;
    hidden += (s->mask().isEmpty() ? QRegion(s->geometry()) : s->mask().translated(s->pos())) & inParent;
  }
  qint64 area = 0;
  for (const QRect& r : hidden) area += qint64(r.width()) * r.height();
  return area * 4 >= qint64(inParent.width()) * inParent.height();
}

bool isTableControl(const QWidget* w)
{
  return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w);
}

// Every text shown in the window `top`, as painted.
std::vector<Reading> readWindow(QWidget* top, const QString& windowName, const QWidget* table = nullptr)
{
  const QImage shot = top->grab().toImage();
  const qreal ratio = shot.devicePixelRatio();
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  std::vector<Reading> out;
  for (const QWidget* w : widgets) {
    if (!w->isVisible() || w->window() != top) continue;
    for (const Place& place : placesOf(w)) {
      if (place.box.isEmpty() || covered(w, place.box)) continue;
      const auto onShot = [&](const QRect& box) {
        const QRect logical(w->mapTo(top, box.topLeft()), box.size());
        return QRectF(QPointF(logical.topLeft()) * ratio, QSizeF(logical.size()) * ratio).toRect();
      };
      Reading r = readBox(shot, onShot(place.box));
      r.window = windowName;
      r.who = place.who;
      r.text = snippet(place.text);
      r.tables = table && table->isAncestorOf(w);
      r.control = r.tables && isTableControl(w);
      out.push_back(r);
    }
  }
  return out;
}

void saveShot(QWidget* w, const QString& name)
{
  const QString folder = qEnvironmentVariable("CANVORA_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  EXPECT_TRUE(w->grab().save(QDir(folder).filePath(name + QStringLiteral(".png")))) << name.toStdString();
}

// Runs `look` on the next modal window as soon as `open` shows it, then closes it with Esc.
void whileModalShows(const std::function<void()>& open, const std::function<void(QWidget&)>& look)
{
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (seen || !modal || !modal->isVisible()) return;
    seen = true;
    poll.stop();
    look(*modal);
    QTest::keyClick(modal, Qt::Key_Escape);
  });
  poll.start(10);
  open();
  EXPECT_TRUE(seen);
}

void append(std::vector<Reading>& to, const std::vector<Reading>& more)
{
  to.insert(to.end(), more.begin(), more.end());
}

// The menus of the menu bar and their submenus, opened as a hand would: a click on the bar,
// the arrow key into a submenu.
void readMenus(gui::MainWindow& window, const QString& shotPrefix, std::vector<Reading>& out)
{
  QMenuBar* bar = window.menuBar();
  for (QAction* title : bar->actions()) {
    QMenu* menu = title->menu();
    if (!menu) continue;
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(title).center());
    if (!QTest::qWaitForWindowExposed(menu)) {
      ADD_FAILURE() << "the menu " << title->text().toStdString() << " did not open";
      continue;
    }
    append(out, readWindow(menu, QStringLiteral("menu ") + snippet(title->text())));
    if (title == bar->actions().first()) saveShot(menu, shotPrefix + QStringLiteral("-menu"));
    for (QAction* item : menu->actions()) {
      QMenu* sub = item->menu();
      if (!sub) continue;
      menu->setActiveAction(item);
      QTest::keyClick(menu, Qt::Key_Right);
      if (!QTest::qWaitForWindowExposed(sub)) {
        ADD_FAILURE() << "the submenu " << item->text().toStdString() << " did not open";
        continue;
      }
      append(out, readWindow(sub, QStringLiteral("menu ") + snippet(item->text())));
      QTest::keyClick(sub, Qt::Key_Escape);
    }
    QTest::keyClick(menu, Qt::Key_Escape);
    QTest::qWait(0);
  }
}

// The tooltip of a card in the hand, as a pause of the mouse over it brings it up.
void readTooltip(gui::MainWindow& window, std::vector<Reading>& out)
{
  QWidget* card = nullptr;
  for (int k = 1; k <= HandSlots && !card; ++k) {
    QWidget* w = window.widgetFor("myHand(" + std::to_string(k) + ")");
    if (w && w->isVisible() && !w->toolTip().isEmpty()) card = w;
  }
  ASSERT_NE(card, nullptr);
  const QPoint at = card->rect().center();
  QTest::mouseMove(card, at);
  QHelpEvent hover(QEvent::ToolTip, at, card->mapToGlobal(at));
  QApplication::sendEvent(card, &hover);
  QWidget* tip = nullptr;
  for (int wait = 0; wait < 50 && !tip; ++wait) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->inherits("QTipLabel") && w->isVisible()) tip = w;
    if (!tip) QTest::qWait(10);
  }
  ASSERT_NE(tip, nullptr) << "no tooltip came up";
  append(out, readWindow(tip, QStringLiteral("tooltip")));
  tip->hide();
}

// A game just started, with the bid controls greyed and the hint's line under the table, with
// the tooltip, the menus, a message box and the rules window opened over it; then a hidden
// auction waiting for the player's bid.
void readStartedGame(const QString& kind, std::vector<Reading>& out)
{
  auto window = openWindow(DorisSellsFirst);
  startNewGame(*window);
  window->setHintPlayouts(2);
  QTest::keyClick(window.get(), Qt::Key_H);
  for (int wait = 0; window->hintLine().working() && wait < 600; ++wait) QTest::qWait(50);
  EXPECT_TRUE(window->hintLine().isVisible());
  append(out, readWindow(window.get(), QStringLiteral("started"), window->table()));
  saveShot(window.get(), kind + QStringLiteral("-main-started"));
  readTooltip(*window, out);
  readMenus(*window, kind, out);

  // New Game in the middle of one asks first.
  whileModalShows([&] { QTest::keyClick(window.get(), Qt::Key_F5); },
                  [&](QWidget& box) {
                    append(out, readWindow(&box, QStringLiteral("message box")));
                    saveShot(&box, kind + QStringLiteral("-message-box"));
                  });

  // F1 where no editor can be started: the rules in a window of the game's own.
  auto* shell = new gui::DesktopShell(window.get(), {QCoreApplication::applicationDirPath()},
                                      [](const QString&) { return false; });
  window->game().shell = std::unique_ptr<Shell>(shell);
  window->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
  QTest::keyClick(window.get(), Qt::Key_F1);
  if (QDialog* rules = shell->rulesWindow(); rules && QTest::qWaitForWindowExposed(rules)) {
    append(out, readWindow(rules, QStringLiteral("rules")));
    saveShot(rules, kind + QStringLiteral("-rules"));
    rules->close();
  } else {
    ADD_FAILURE() << "F1 opened no rules window";
  }

  openHiddenAuctionByAxel(*window, {0, 5, 5, 5}, 30);
  append(out, readWindow(window.get(), QStringLiteral("hidden auction"), window->table()));
  saveShot(window.get(), kind + QStringLiteral("-main-auction"));
}

// A whole game: a computer's move shown in frames, with the words of its act beside its
// seat; the end, with the history and the result; the auction log, the About box and the
// statistics of the finished game.
void readWholeGame(const QString& kind, std::vector<Reading>& out)
{
  auto window = openWindow(2);
  startNewGame(*window);
  EXPECT_TRUE(confirmIntoShowing(*window, 1));
  EXPECT_TRUE(window->table()->findChild<QLabel*>(QStringLiteral("happening"))->isVisible());
  append(out, readWindow(window.get(), QStringLiteral("computer's move"), window->table()));
  window->frameShow().showRest();
  window->setMovePace(gui::MovePace::Instant);
  bool moved = true;
  while (moved) window->runAsEvent([&](Game& g) { moved = autopilotStep(g); });
  EXPECT_EQ(window->game().GameState, State::GameOver);
  if (!window->widgetFor("History")->isVisible()) click(*window, "BW_confirm");
  EXPECT_TRUE(window->widgetFor("History")->isVisible());
  append(out, readWindow(window.get(), QStringLiteral("game over"), window->table()));
  saveShot(window.get(), kind + QStringLiteral("-main-game-over"));

  window->activateWindow();
  QTest::keyClick(window.get(), Qt::Key_L);
  auto* log = window->findChild<gui::AuctionLogWindow*>(QStringLiteral("auctionLogWindow"));
  if (log && QTest::qWaitForWindowExposed(log)) {
    append(out, readWindow(log, QStringLiteral("auction log")));
    saveShot(log, kind + QStringLiteral("-auction-log"));
    log->close();
  } else {
    ADD_FAILURE() << "L opened no auction log";
  }

  window->activateWindow();
  window->actionFor("mnuAbout")->trigger();
  if (gui::AboutDialog* about = window->aboutBox(); about && QTest::qWaitForWindowExposed(about)) {
    append(out, readWindow(about, QStringLiteral("About")));
    saveShot(about, kind + QStringLiteral("-about"));
    QTest::mouseClick(about->part("frmAbout.cmdOK"), Qt::LeftButton);
  } else {
    ADD_FAILURE() << "no About box";
  }

  auto* statistics = window->findChild<QAction*>(QStringLiteral("statistics"));
  ASSERT_NE(statistics, nullptr);
  whileModalShows([&] { statistics->trigger(); },
                  [&](QWidget& dialog) {
                    append(out, readWindow(&dialog, QStringLiteral("statistics")));
                    saveShot(&dialog, kind + QStringLiteral("-statistics"));
                  });
}

// What the player reads in the main window and in every window and dialog it opens, under
// the desktop's light or dark palette.
std::vector<Reading> readEverything(bool dark)
{
  UnderPalette under(desktopPalette(dark));
  const QString kind = dark ? QStringLiteral("dark") : QStringLiteral("light");
  std::vector<Reading> out;
  readStartedGame(kind, out);
  readWholeGame(kind, out);
  return out;
}

QString line(const Reading& r)
{
  return QStringLiteral("%1 %2 \"%3\": %4 (%5 on %6)")
      .arg(r.window, r.who, r.text)
      .arg(r.ratio, 0, 'f', 2)
      .arg(r.ink.name(), r.ground.name());
}

// The name of a table's text without its index: "nameLbl(2)" and "nameLbl(3)" go together.
QString groupOf(const Reading& r)
{
  QString who = r.who;
  who.remove(QRegularExpression(QStringLiteral("\\(\\d+\\)|\\d+$")));
  return who;
}

void printTableColours(const std::vector<Reading>& light, const std::vector<Reading>& dark)
{
  struct Row {
    double light = 0, dark = 0;  // 0 where the pair is not painted under that palette
  };
  std::map<QString, Row> rows;
  const auto key = [](const Reading& r) {
    return QStringLiteral("%1 %2 on %3").arg(groupOf(r), -16).arg(r.ink.name(), r.ground.name());
  };
  const auto lowest = [](double& kept, double ratio) { kept = kept == 0 ? ratio : std::min(kept, ratio); };
  for (const Reading& r : light)
    if (r.tables) lowest(rows[key(r)].light, r.ratio);
  for (const Reading& r : dark)
    if (r.tables) lowest(rows[key(r)].dark, r.ratio);
  std::ostringstream table;
  table << "The table's written colours, the lowest contrast of each under the light and the dark palette:\n";
  for (const auto& [name, row] : rows)
    table << "  " << name.toStdString() << std::fixed << std::setprecision(2) << std::setw(8) << row.light
          << std::setw(8) << row.dark
          << ((row.light > 0 && row.light < Legible) || (row.dark > 0 && row.dark < Legible) ? "  below 4.5" : "")
          << '\n';
  std::cout << table.str() << std::flush;
}

}  // namespace

TEST(PaletteContrast, EveryTextStandsOutUnderALightAndADarkPaletteAndTheTableKeepsItsColours)
{
  const std::vector<Reading> light = readEverything(false);
  const std::vector<Reading> dark = readEverything(true);

  QStringList illegible, notFollowing, repainted;
  std::set<QString> read;
  for (const auto& [readings, isDark] : {std::pair{&light, false}, std::pair{&dark, true}}) {
    for (const Reading& r : *readings) {
      read.insert(r.who);
      const QString where = (isDark ? QStringLiteral("dark: ") : QStringLiteral("light: ")) + line(r);
      // The table's labels are the game's own look (printed below); every other text is
      // read against the palette or the control it lies on.
      if ((!r.tables || r.control) && r.ratio < Legible) illegible << where;
      // Outside the table the palette's kind shows: a dark window under a dark palette, but
      // for the marked item of a menu or list.
      const QColor marked = desktopPalette(isDark).color(QPalette::Highlight);
      if (!r.tables && r.ground != marked && (r.ground.lightnessF() < 0.5) != isDark) notFollowing << where;
    }
  }
  // The table's texts are painted alike, whatever the palette.
  std::map<QString, const Reading*> lit;
  for (const Reading& r : light)
    if (r.tables) lit[r.window + r.who] = &r;
  for (const Reading& r : dark) {
    if (!r.tables) continue;
    const auto it = lit.find(r.window + r.who);
    if (it == lit.end()) continue;
    if (it->second->ink != r.ink || it->second->ground != r.ground)
      repainted << line(*it->second) + QStringLiteral(" but under the dark palette ") + line(r);
  }
  printTableColours(light, dark);

  EXPECT_EQ(illegible, QStringList());
  EXPECT_EQ(notFollowing, QStringList());
  EXPECT_EQ(repainted, QStringList());
  // What the reading must have reached, lest a text slip past it unread.
  for (const char* who :
       {"BidButton", "AW_pass", "BW_confirm", "BidBox", "History", "status", "nameLbl(1)", "nameLbl(4)", "happening",
        "AW_ArtName", "hintLine", "placings", "auctionLogText", "frmAbout.lblDescription", "frmAbout.cmdOK",
        "qt_msgbox_label", "qtooltip_label", "statisticsTable [0,0]", "QHeaderView 0"})
    EXPECT_TRUE(read.contains(QString::fromLatin1(who))) << who;
}

}  // namespace canvora::guitest
