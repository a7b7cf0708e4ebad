// The player's own files through the window: the game kept after every move and brought
// back by a new window, bad files moved aside, a folder that cannot be written, the
// statistics of whole games and abandoned ones, and the choice of opponents.

#include <gtest/gtest.h>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <set>
#include <stdexcept>
#include <thread>

#include "KeeperChild.h"

#include "GuiSupport.h"
#include "ai/BuiltInWeightSets.h"
#include "model/Consistency.h"
#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "qt/GameKeeper.h"
#include "qt/KeptFileWriter.h"
#include "qt/SearchWait.h"
#include "qt/StatisticsDialog.h"
#include "rules/Events.h"
#include "rules/SavedGame.h"

namespace canvora::guitest {
namespace {

class KeptGame : public ::testing::Test {
protected:
  void SetUp() override
  {
    folder = gui::GameKeeper::standardFolder();
    QDir(folder).removeRecursively();
    QFile::remove(gui::GameKeeper::standardSettingsFile());
  }
  void TearDown() override { QDir(folder).removeRecursively(); }

  static std::unique_ptr<gui::MainWindow> openKeeping(std::uint64_t seed = DorisSellsFirst)
  {
    auto window = std::make_unique<gui::MainWindow>(nullptr, true);
    window->setMovePace(gui::MovePace::Instant);
    window->game().random->seed(seed);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
  // One move of the autopilot, run as the window runs an event's handler.
  static bool step(gui::MainWindow& window)
  {
    bool moved = false;
    window.runAsEvent([&](Game& g) { moved = autopilotStep(g); });
    window.keeper().waitForWrites();  // as the files stand when the program has ended
    return moved;
  }
  static std::string boardText(const Board& b)
  {
    std::string out;
    forEachControl(b, [&](const std::string& name, const Control& c) {
      if (name == "window" || name.starts_with("frmAbout")) return;
      out += name + ":" + c.caption + (c.visible ? "v" : "h") + (c.enabled ? "e" : "d") + std::to_string(c.picture) +
             "@" + std::to_string(c.left) + "," + std::to_string(c.top) + "\n";
    });
    return out + "focus:" + b.focus;
  }

  QString folder;
};

TEST_F(KeptGame, TheFolderIsTheStandardDataFolderOfCanvora)
{
  EXPECT_EQ(folder, qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/canvora"));
  EXPECT_EQ(gui::GameKeeper::standardSettingsFile(),
            qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/canvora/settings.ini"));
}

// Every few moves of a whole game a new window opens on what the first kept: the same record,
// the same table, the focus where play put it. The finished game is not kept.
TEST_F(KeptGame, ComesBackInANewWindowAsItWasAfterEveryKindOfMove)
{
  auto window = openKeeping(3);
  startNewGame(*window);
  window->keeper().waitForWrites();
  const QString kept = window->keeper().keptGamePath();
  ASSERT_TRUE(QFileInfo::exists(kept));
  int moves = 0, checked = 0;
  while (step(*window)) {
    if (++moves % 9 != 0 || window->game().GameState == State::GameOver) continue;
    auto again = openKeeping(99);
    EXPECT_TRUE(static_cast<const GameRecord&>(again->game()) == static_cast<const GameRecord&>(window->game()))
        << "move " << moves;
    EXPECT_EQ(boardText(again->game().board), boardText(window->game().board)) << "move " << moves;
    EXPECT_TRUE(mismatches(*again).isEmpty()) << mismatches(*again).join(QLatin1Char('\n')).toStdString();
    ++checked;
  }
  EXPECT_EQ(window->game().GameState, State::GameOver);
  EXPECT_GT(checked, 5);
  EXPECT_FALSE(QFileInfo::exists(kept));
  EXPECT_TRUE(window->placings().contains(QStringLiteral("ou came "))) << window->placings().toStdString();
  EXPECT_EQ(window->keeper().statistics().all.finished, 1);
}

// A file that cannot be read is moved aside (never over an earlier one), the player is told
// in one sentence, and the table starts afresh.
TEST_F(KeptGame, ABadFileIsMovedAsideAndThePlayerTold)
{
  auto source = openKeeping(5);
  startNewGame(*source);
  const std::string good = savedGameText(source->game());
  source.reset();
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"empty", ""},
      {"truncated", good.substr(0, good.size() / 3)},
      {"garbled", "\x01\x02 not a game \xff"},
      {"from the future", edited("\"format\":" + std::to_string(SavedGameFormat), "\"format\":9")},
      {"money that does not add up", edited("\"bankNet\":0", "\"bankNet\":5")},
      {"tables we do not ship", edited("\"weights\":\"", "\"weights\":\"f")},
  };
  int moved = 0;
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/game.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    ShownBox told;
    answerNextBox(QMessageBox::Ok, told);
    auto window = openKeeping();
    QTRY_VERIFY(told.shown);
    EXPECT_TRUE(told.text.contains(QStringLiteral("kept game could not be read"))) << told.text.toStdString();
    EXPECT_EQ(window->game().GameState, State::NoGame);
    ++moved;
    const QString aside =
        folder + (moved == 1 ? QStringLiteral("/game.json.bad") : QStringLiteral("/game.json.bad%1").arg(moved));
    EXPECT_TRUE(QFileInfo::exists(aside)) << aside.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("/game.json")));
  }
  // The statistics likewise.
  QFile statistics(folder + QStringLiteral("/statistics.json"));
  ASSERT_TRUE(statistics.open(QIODevice::WriteOnly));
  statistics.write("{\"kind\": \"canvora statistics\", \"format\": 1, \"all\": 3}");
  statistics.close();
  ShownBox told;
  answerNextBox(QMessageBox::Ok, told);
  auto window = openKeeping();
  QTRY_VERIFY(told.shown);
  EXPECT_TRUE(told.text.contains(QStringLiteral("statistics could not be read"))) << told.text.toStdString();
  EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("/statistics.json.bad")));
}

// Where nothing can be written the game goes on, and says so once.
TEST_F(KeptGame, AFolderThatCannotBeWrittenIsToldOnceAndPlayGoesOn)
{
  QDir().mkpath(QFileInfo(folder).path());
  QFile blocker(folder);  // a file where the folder should be: no user can write under it
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  auto window = openKeeping();
  ShownBox told;
  answerNextBox(QMessageBox::Ok, told);
  startNewGame(*window);
  QTRY_VERIFY(told.shown);
  EXPECT_TRUE(told.text.contains(QStringLiteral("will not be kept"))) << told.text.toStdString();
  EXPECT_NE(window->game().GameState, State::NoGame);
  int furtherNotices = 0;
  for (int k = 0; k < 5 && step(*window); ++k) furtherNotices += window->keeper().takeNotices().size();
  EXPECT_EQ(furtherNotices, 0);
  QFile::remove(folder);
}

// New Game during a game asks: No leaves everything, Yes counts the game as abandoned.
TEST_F(KeptGame, NewGameDuringAGameAsksAndCountsTheAbandonedGame)
{
  auto window = openKeeping();
  startNewGame(*window);
  for (int k = 0; k < 4; ++k) ASSERT_TRUE(step(*window));
  const GameRecord before = window->game();
  ShownBox asked;
  answerNextBox(QMessageBox::No, asked);
  startNewGame(*window);
  EXPECT_TRUE(asked.shown);
  EXPECT_EQ(asked.text, QStringLiteral("Abandon the game in progress and start a new one?"));
  EXPECT_TRUE(static_cast<const GameRecord&>(window->game()) == before);
  EXPECT_EQ(window->keeper().statistics().all.abandoned, 0);

  ShownBox again;
  answerNextBox(QMessageBox::Yes, again);
  startNewGame(*window);
  EXPECT_TRUE(again.shown);
  EXPECT_EQ(window->keeper().statistics().all.abandoned, 1);
  EXPECT_EQ(window->keeper().statistics().level(Opponents::Expert).abandoned, 1);
  EXPECT_NE(window->game().CardLoc, before.CardLoc);
}

// Whole games and an abandoned one, counted exactly, on disk as in the Statistics dialog.
TEST_F(KeptGame, StatisticsCountWholeGamesAndAbandonedOnes)
{
  auto window = openKeeping(8);
  std::vector<Outcome> outcomes;
  auto playToTheEnd = [&] {
    while (step(*window)) {}
    ASSERT_EQ(window->game().GameState, State::GameOver);
    outcomes.push_back(outcomeOf(window->game()));
  };
  startNewGame(*window);
  playToTheEnd();
  startNewGame(*window);  // a finished game is no game in progress: nothing to ask
  for (int k = 0; k < 6; ++k) ASSERT_TRUE(step(*window));
  ShownBox asked;
  answerNextBox(QMessageBox::Yes, asked);
  startNewGame(*window);
  ASSERT_TRUE(asked.shown);
  playToTheEnd();
  window->keeper().waitForWrites();

  LevelStatistics expected;
  expected.finished = 2;
  expected.abandoned = 1;
  for (const Outcome& o : outcomes) {
    ++expected.places[o.place];
    expected.won += o.won;
    expected.wonShared += o.shared;
    expected.moneySum += o.money;
    expected.bestMoney = std::max<long>(expected.bestMoney, o.money);
  }
  // The abandoned game came between the two: only the last game's win can be a streak.
  expected.currentStreak = outcomes[1].won ? 1 : 0;
  expected.longestStreak = (outcomes[0].won || outcomes[1].won) ? 1 : 0;
  EXPECT_EQ(window->keeper().statistics().all, expected);
  EXPECT_EQ(window->keeper().statistics().level(Opponents::Expert), expected);

  QFile file(window->keeper().statisticsPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  PlayerStatistics onDisk;
  ASSERT_EQ(readStatistics(file.readAll().toStdString(), onDisk), "");
  EXPECT_EQ(onDisk, window->keeper().statistics());

  QString finishedCell;
  QTimer::singleShot(0, [&] {
    auto* dialog = window->findChild<gui::StatisticsDialog*>(QStringLiteral("statisticsDialog"));
    if (!dialog) return;
    finishedCell = dialog->table()->item(dialog->table()->rowCount() - 1, 0)->text();  // All, Finished
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  window->findChild<QAction*>(QStringLiteral("statistics"))->trigger();
  EXPECT_EQ(finishedCell, QStringLiteral("2"));
}

// The opponents chosen in the menu price the next game with their tables, and the choice
// survives a restart; a kept game keeps the tables it was started with.
TEST_F(KeptGame, TheChosenOpponentsReachTheSeatsAndAreRemembered)
{
  auto window = openKeeping();
  const QAction* note = window->findChild<QAction*>(QStringLiteral("opponentsNote"));
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isEnabled());
  EXPECT_TRUE(note->text().contains(QStringLiteral("next new game")));
  window->findChild<QAction*>(QStringLiteral("opponentsBeginner"))->trigger();
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Canvora"));  // no game yet
  startNewGame(*window);
  EXPECT_EQ(weightSetWithHash(weightsHash(window->game())), WeightSet::Baseline);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Canvora - Beginner"));
  ASSERT_TRUE(step(*window));
  window->findChild<QAction*>(QStringLiteral("opponentsStandard"))->trigger();
  ASSERT_TRUE(step(*window));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Canvora - Beginner"));  // the game's own, still
  window.reset();

  auto again = openKeeping();
  EXPECT_EQ(again->keeper().chosenOpponents(), Opponents::Standard);
  EXPECT_TRUE(again->findChild<QAction*>(QStringLiteral("opponentsStandard"))->isChecked());
  EXPECT_EQ(weightSetWithHash(weightsHash(again->game())), WeightSet::Baseline);  // the kept game's own
  EXPECT_EQ(again->windowTitle(), QStringLiteral("Canvora - Beginner"));
  ShownBox asked;
  answerNextBox(QMessageBox::Yes, asked);
  startNewGame(*again);
  EXPECT_EQ(weightSetWithHash(weightsHash(again->game())), WeightSet::Generation1);
  EXPECT_EQ(again->windowTitle(), QStringLiteral("Canvora - Standard"));
}

// Master is not offered yet, but a game against it (kept by the driver) comes back as Master,
// which its tables alone (Expert's) could not tell, and its seats look ahead again.
TEST_F(KeptGame, AMasterGameComesBackAsMasterAndItsSeatsLookAheadAgain)
{
  {
    auto g = headlessGame();
    g->random->seed(DorisSellsFirst);
    clickControl(*g, "menuStartNewGame");
    g->gameId = "master-game";
    g->opponents = "Master";
    ASSERT_TRUE(QDir().mkpath(gui::GameKeeper::standardFolder()));
    QFile file(gui::GameKeeper::standardFolder() + QStringLiteral("/game.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(savedGameText(*g)));
  }
  auto window = openKeeping();
  EXPECT_EQ(window->keeper().opponentsOfGame(), Opponents::Master);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Canvora - Master"));
  EXPECT_EQ(weightSetWithHash(weightsHash(window->game())), WeightSet::Shipped);
  EXPECT_NE(window->game().replay, nullptr) << "seats that look ahead sit";
  EXPECT_EQ(window->findChild<QAction*>(QStringLiteral("opponentsMaster")), nullptr) << "not offered yet";
  ASSERT_TRUE(step(*window));  // Doris offers; the seats weigh the lot
  QFile kept(window->keeper().keptGamePath());
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_TRUE(kept.readAll().contains("\"opponents\":\"Master\""));
}

// While a seat looks ahead the window's loop runs on (it paints and speaks), the playouts on
// another thread; what they throw reaches the seat.
TEST(SearchWait, TheWindowLoopRunsWhileTheWorkRunsElsewhere)
{
  int ticks = 0;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
  timer.start(5);
  std::thread::id worker;
  gui::waitPainting([&] {
    worker = std::this_thread::get_id();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  });
  EXPECT_NE(worker, std::this_thread::get_id());
  EXPECT_GT(ticks, 3);
  EXPECT_THROW(gui::waitPainting([] { throw std::runtime_error("no answer"); }), std::runtime_error);
}

}  // namespace
}  // namespace canvora::guitest

namespace canvora::guitest {
namespace {

// A child plays and says each move once kept; killed with SIGKILL at random moments, what
// comes back is a sound game no older than the last move it said, and no finished game is
// counted twice, however often the child dies between counting a game and dropping it.
TEST_F(KeptGame, KilledAtAnyMomentComesBackNoOlderThanItsLastMoveAndCountsGamesOnce)
{
  QTemporaryDir shared;
  ASSERT_TRUE(shared.isValid());
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("CANVORA_KEEPER_CHILD"), QStringLiteral("1"));
  env.insert(QStringLiteral("XDG_DATA_HOME"), shared.path() + QStringLiteral("/data"));
  env.insert(QStringLiteral("XDG_CONFIG_HOME"), shared.path() + QStringLiteral("/config"));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  const QString kept = shared.path() + QStringLiteral("/data/canvora/game.json");
  const QString statisticsFile = shared.path() + QStringLiteral("/data/canvora/statistics.json");
  SeededRandom moments(11);
  std::set<std::string> finished;
  int restored = 0;
  for (int life = 0; life < 8; ++life) {
    SCOPED_TRACE("life " + std::to_string(life));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(child.waitForReadyRead(30000));  // it plays
    QTest::qWait(randomDraw(moments, 1000));
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    std::vector<unsigned long long> said;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
      if (line.startsWith("kept ")) said.push_back(line.mid(5).toULongLong());
      if (line.startsWith("finished ")) finished.insert(line.mid(9).toStdString());
    }
    QFile file(kept);
    if (!file.open(QIODevice::ReadOnly)) continue;  // killed with no game in progress
    const std::string text = file.readAll().toStdString();
    auto g = headlessGame();
    ASSERT_EQ(loadSavedGame(*g, text), "");
    EXPECT_EQ(consistencyFault(*g), "");
    const auto at = std::ranges::find(said, keptTextHash(text));
    // Either the last move said, or one kept and killed before it was said.
    EXPECT_TRUE(at == said.end() || at + 1 == said.end()) << "an older move came back";
    ++restored;
  }
  EXPECT_GT(restored, 0);
  QFile file(statisticsFile);
  if (finished.empty() && !file.exists()) return;
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  PlayerStatistics statistics;
  ASSERT_EQ(readStatistics(file.readAll().toStdString(), statistics), "");
  // A game counted and killed before it was said may be one more than the child said.
  EXPECT_GE(statistics.all.finished, static_cast<long>(finished.size()));
  EXPECT_LE(statistics.all.finished, static_cast<long>(finished.size()) + 1);
  const std::set<std::string> distinct(statistics.countedGames.begin(), statistics.countedGames.end());
  EXPECT_EQ(distinct.size(), statistics.countedGames.size());
  EXPECT_EQ(static_cast<long>(statistics.countedGames.size()), statistics.all.finished);
}

// The writer's thread starts with its first request: a writer never asked ends at once, and
// one whose first request is a removal still carries out everything asked, in order.
TEST(KeptFileWriterThread, StartsWithTheFirstRequestAndFinishesAllAskedBeforeItEnds)
{
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("kept/game.json"));
  {
    gui::KeptFileWriter idle;
    idle.waitUntilDone();
  }
  QDir().mkpath(QFileInfo(path).path());
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  old.write("old");
  old.close();
  {
    gui::KeptFileWriter writer;
    writer.remove(path);
    writer.waitUntilDone();
    EXPECT_FALSE(QFileInfo::exists(path));
    writer.write(path, std::string("first"));
    writer.write(path, std::string("newest"));
  }
  QFile kept(path);
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), QByteArray("newest"));
}

}  // namespace
}  // namespace canvora::guitest
