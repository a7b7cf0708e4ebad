// The menu commands, the help command with its launcher, and the About box.

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "GuiSupport.h"
#include "UrlRecorder.h"
#include "qt/AboutDialog.h"
#include "qt/RulesText.h"

using namespace canvora;
using namespace canvora::guitest;

namespace {

// Gives an empty string when the file cannot be opened, so the comparisons below see a missing
// file as empty text.
QString readAll(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void writeFile(const QString& path, const QString& content)
{
  // The parent folders are made first because the help cases write into nested folders that do not
  // exist yet; the ASSERT below returns from this helper only, not from the calling test.
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(content.toUtf8());
}

}  // namespace

TEST(Menus, F5StartsANewGameFromAnywhere)
{
  auto window = openWindow();
  Game& g = window->game();
  // Two rounds. On a fresh window F5 starts at once with no question; after the first F5 a game is
  // in progress, so the second F5 must ask. Money and round are spoiled before each press so that
  // the reset to round 1 and 100 shows.
  for (int game = 1; game <= 2; ++game) {
    g.Money[HumanSeat] = 7;
    g.Round = 3;
    // The second time a game is in progress: the window asks before dropping it.
    ShownBox asked;
    // Only the second round arranges a Yes for the coming box; in the first, asked.shown must stay
    // false.
    if (game == 2) answerNextBox(QMessageBox::Yes, asked);
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(asked.shown, game == 2);
    EXPECT_EQ(g.Round, 1) << game;
    EXPECT_EQ(g.Money[HumanSeat], 100) << game;
    EXPECT_EQ(mismatches(*window), QStringList()) << game;
  }
}

TEST(Menus, ExitClosesTheWindowAndAnOpenAboutBox)
{
  auto window = openWindow();
  // The modeless About box is opened first, so leaving must also take down a child window that is
  // still showing.
  window->actionFor("mnuAbout")->trigger();
  ASSERT_NE(window->aboutBox(), nullptr);
  window->actionFor("leave")->trigger();
  EXPECT_TRUE(window->game().exitRequested);
  EXPECT_FALSE(window->isVisible());
  // Either outcome passes: the box already gone, or still present but hidden.
  EXPECT_FALSE(window->aboutBox() && window->aboutBox()->isVisible());
}

TEST(Help, F1HandsTheRulesBesideTheProgramToTheEditor)
{
  UrlRecorder recorder;
  // File addresses go to the recorder instead of a real editor. The handler is unset right after
  // the key press so that later tests get the default handling.
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  auto window = openWindow();
  startNewGame(*window);
  const Int stateBefore = window->game().GameState;
  QTest::keyClick(window.get(), Qt::Key_F1);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

  ASSERT_EQ(recorder.opened.size(), 1);
  const QString path = recorder.opened.front().toLocalFile();
  // The rules must sit as readme.txt in the program's own folder, and their content must match the
  // copy in the source tree's data folder.
  EXPECT_EQ(path, QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("readme.txt")));
  EXPECT_EQ(readAll(path), readAll(QStringLiteral(CANVORA_SOURCE_DIR "/data/readme.txt")));
  // Opening the rules leaves the game's state as it was.
  EXPECT_EQ(window->game().GameState, stateBefore);
}

TEST(Help, FindsTheRulesInThePlayersLanguageBesideTheProgramFirstThenInTheDataFolder)
{
  QTemporaryDir root;
  // Blanks and shell characters in a folder name must reach the editor as one argument.
  const QString program = root.filePath(QStringLiteral("my games; touch pwned"));
  const QString data = root.filePath(QStringLiteral("share/canvora"));
  const QString english = QStringLiteral("/readme.txt"), german = QStringLiteral("/readme.de.txt");
  struct Case {
    const char* name;
    const char* language;
    QStringList files;  // written, each a folder and a name
    QString expected;
  };
  // The cases fix the search order. A file in the player's language wins over English, even when
  // it lies only in the data folder. Within one language the program's folder wins over the data
  // folder. An unknown language, or one without rules, falls back to English. With no file
  // anywhere, the program folder's English path is still handed on.
  const Case cases[] = {
      {"both", "en", {program + english, data + english}, program + english},
      {"only the data folder", "en", {data + english}, data + english},
      {"neither: the editor reports it", "en", {}, program + english},
      {"German beside the English", "de", {program + english, program + german, data + german}, program + german},
      {"German only in the data folder", "de", {program + english, data + german}, data + german},
      {"no German rules", "de", {program + english}, program + english},
      {"a language the game does not speak", "it", {program + english, program + german}, program + english},
      {"German rules, French asked", "fr", {program + english, program + german}, program + english},
  };
  // The default locale is process-wide, so the system's one is kept here and restored after each
  // case.
  const QLocale systems;
  for (const Case& c : cases) {
    // Both folders are wiped and remade for each case, so that files from the previous case cannot
    // decide the next.
    QDir(program).removeRecursively();
    QDir(data).removeRecursively();
    QDir().mkpath(program);
    QDir().mkpath(data);
    // Each file holds its own path, just so that it is not empty.
    for (const QString& file : c.files) writeFile(file, file);
    QLocale::setDefault(QLocale(QString::fromLatin1(c.language)));

    QStringList launched;
    // The search folders are given in order. A launcher that returns true counts as a started
    // editor, so no rules window may appear.
    gui::DesktopShell shell(nullptr, {program, data}, [&](const QString& path) {
      launched << path;
      return true;
    });
    shell.openRulesText();
    QLocale::setDefault(systems);
    ASSERT_EQ(launched.size(), 1) << c.name;
    // Separators are normalised so that a Windows path compares equal to the expected
    // forward-slash path.
    EXPECT_EQ(QDir::fromNativeSeparators(launched.front()), c.expected) << c.name;
    EXPECT_EQ(shell.rulesWindow(), nullptr) << c.name;
  }
}

TEST(Help, TheDesktopHandlerGetsTheWholePathAsOneFileAddress)
{
  UrlRecorder recorder;
  QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
  const QString path = QStringLiteral("/tmp/a folder with blanks; rm -rf x/readme.txt");
  // The blanks and the semicolon must survive the trip through a file URL and back unchanged.
  const bool started = gui::openInPlainTextEditor(path);
  QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
  EXPECT_TRUE(started);
  ASSERT_EQ(recorder.opened.size(), 1);
  EXPECT_EQ(recorder.opened.front().toLocalFile(), path);
}

TEST(Help, WithoutAnEditorTheRulesOpenInAReadOnlyWindow)
{
  QTemporaryDir folder;
  writeFile(folder.filePath(QStringLiteral("readme.txt")), QStringLiteral("The rules."));
  // A launcher returning false stands for "no editor could be started", which makes the shell fall
  // back to its own window.
  gui::DesktopShell shell(nullptr, {folder.path()}, [](const QString&) { return false; });
  shell.openRulesText();
  ASSERT_NE(shell.rulesWindow(), nullptr);
  auto* text = shell.rulesWindow()->findChild<QPlainTextEdit*>();
  ASSERT_NE(text, nullptr);
  EXPECT_TRUE(text->isReadOnly());
  EXPECT_EQ(text->toPlainText(), QStringLiteral("The rules."));
  // The tables of the rules line up only in the system's fixed-width face.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  EXPECT_EQ(text->font().family(), fixed.family());
  EXPECT_EQ(QFontInfo(text->font()).fixedPitch(), QFontInfo(fixed).fixedPitch());
  EXPECT_TRUE(QFontInfo(text->font()).fixedPitch());
  EXPECT_TRUE(shell.rulesWindow()->isVisible());
  delete shell.rulesWindow();
}

TEST(About, OpensOnceAndClosesOnEnterEscAndItsCloseBox)
{
  auto window = openWindow();
  // Four ways to close the box, one per round; each round opens the box afresh.
  const std::function<void(gui::AboutDialog*)> closers[] = {
      [](gui::AboutDialog* about) { QTest::keyClick(about->part("frmAbout.cmdOK"), Qt::Key_Return); },
      [](gui::AboutDialog* about) { QTest::keyClick(about->part("frmAbout.cmdOK"), Qt::Key_Escape); },
      [](gui::AboutDialog* about) { QTest::mouseClick(about->part("frmAbout.cmdOK"), Qt::LeftButton); },
      [](gui::AboutDialog* about) { about->close(); },
  };
  int round = 0;
  for (const auto& close : closers) {
    ++round;
    window->actionFor("mnuAbout")->trigger();
    QPointer<gui::AboutDialog> about = window->aboutBox();
    ASSERT_NE(about, nullptr) << round;
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(about->isModal());
    // Equal minimum and maximum sizes mean the box cannot be resized.
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("About Canvora"));
    const QPoint place = about->pos();
    about->move(place + QPoint(5, 5));  // the player drags it a little
    // A second About must return the same box, without moving it back.
    window->actionFor("mnuAbout")->trigger();
    EXPECT_EQ(window->aboutBox(), about.data()) << "a second About opens no second box";
    EXPECT_EQ(about->pos(), place + QPoint(5, 5)) << "and leaves it where it is";

    close(about);
    // Deferred deletions are flushed so that the QPointer can show whether closing also destroyed
    // the box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull()) << round;
    EXPECT_FALSE(window->game().board.about.frmAbout.visible) << round;
    EXPECT_EQ(mismatches(*window), QStringList()) << round;
  }
}

TEST(About, OpensWhereTheModelPlacesItAcrossTheMovedWindow)
{
  auto window = openWindow();
  window->move(140, 90);
  // Lets the move be processed, so that the frame geometry and the model reflect the new position.
  QTest::qWait(0);
  window->actionFor("mnuAbout")->trigger();
  const Control& main = window->game().board.window;
  EXPECT_EQ(QRect(main.left, main.top, main.width, main.height), window->frameGeometry());
  const Control& box = window->game().board.about.frmAbout;
  ASSERT_NE(window->aboutBox(), nullptr);
  EXPECT_EQ(window->aboutBox()->pos(), QPoint(box.left, box.top));
  // The offscreen frame is 780 x 688 outside (the table, the menu bar and the line that
  // tells a game's result); the box's 382 x 206 goes centred across it, 140 + (780 - 382) / 2,
  // and a third of the free height down, 90 + 482 / 3 rounded.
  ASSERT_EQ(window->frameGeometry(), QRect(140, 90, 780, 688));
  // Worked out, 140 + 398 / 2 = 140 + 199 = 339 across, and 482 / 3 = 160.67, which rounds to 161,
  // so 90 + 161 = 251 down.
  EXPECT_EQ(window->aboutBox()->pos(), QPoint(339, 251));
}
