// Every event of three whole games, played through the real window (offscreen) as a
// player's mouse and keys would, timed from its delivery until the widgets show the new
// board: the handler, the sync of the widgets and the repaint. Prints the median, the 99th
// percentile and the maximum, in wall time and in the thread's CPU time (which a busy
// machine does not inflate), and the widgets painted per event.
//
// The toolkit's floor beside it: after each event the same widgets are asked to repaint the
// same areas with nothing changed, and that repaint alone is timed (CPU). It is what Qt
// spends drawing what the event changed, without the game, the sync or the screen reader.

#include <benchmark/benchmark.h>

#include <time.h>

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPointer>
#include <QRegion>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "model/Dialogs.h"
#include "qt/MainWindow.h"

namespace {

using namespace canvora;

// The questions a player meets (ending the round, giving up a turn) answered Yes, the
// refusals read; a modal box would wait for a hand and is no part of the event's time.
class Answers final : public Dialogs {
public:
  void message(const std::string&) override {}
  bool askYesNo(const std::string&) override { return true; }
};

// Counts the widgets painted: a change that repaints more than the widgets it touched shows
// here first. Keeps where each was painted since the last `takePainted`.
class PaintCounter final : public QObject {
public:
  long paints = 0;
  bool eventFilter(QObject* object, QEvent* event) override
  {
    if (event->type() != QEvent::Paint) return false;
    ++paints;
    painted_.push_back({static_cast<QWidget*>(object), static_cast<QPaintEvent*>(event)->region()});
    return false;
  }
  std::vector<std::pair<QPointer<QWidget>, QRegion>> takePainted() { return std::exchange(painted_, {}); }

private:
  std::vector<std::pair<QPointer<QWidget>, QRegion>> painted_;
};

double threadMs()
{
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Timings {
  std::vector<double> wall, cpu, floorCpu;
  std::string slowest;  // the event of the longest CPU time, and the state it met
  double slowestMs = 0;
};

class Player {
public:
  Player(gui::MainWindow& window, Timings& timings, PaintCounter& counter)
      : window_(window), timings_(timings), counter_(counter)
  {
  }

  // Plays one game from New Game (F5) to its last Confirm; false if it got stuck.
  bool playGame()
  {
    Game& g = window_.game();
    timed("F5", [&] { QTest::keyClick(&window_, Qt::Key_F5); });
    for (int step = 0; step < 5000; ++step) {
      if (g.GameState == State::GameOver) {
        click("BW_confirm");  // shows the history
        click("BW_confirm");  // and hides it
        return true;
      }
      act(g);
    }
    return false;
  }

private:
  template <class Event>
  void timed(const std::string& what, Event&& event)
  {
    const int state = window_.game().GameState;
    counter_.takePainted();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = threadMs();
    event();
    // The repaint the handler asked for: the window is up to date once it has drawn.
    QApplication::processEvents();
    const double cpu = threadMs() - cpuStart;
    timings_.cpu.push_back(cpu);
    timings_.wall.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count());
    if (cpu > timings_.slowestMs) {
      timings_.slowestMs = cpu;
      timings_.slowest = what + " in state " + std::to_string(state);
    }
    timings_.floorCpu.push_back(repaintAgain(counter_.takePainted()));
  }

  // The CPU time of repainting the same areas of the same widgets, nothing changed.
  double repaintAgain(const std::vector<std::pair<QPointer<QWidget>, QRegion>>& painted)
  {
    const long paints = counter_.paints;
    const double start = threadMs();
    for (const auto& [widget, region] : painted)
      if (widget) widget->update(region);
    QApplication::processEvents();
    const double cpu = threadMs() - start;
    counter_.paints = paints;  // these are not the event's own
    counter_.takePainted();
    return cpu;
  }

  QWidget* usable(const std::string& name) const
  {
    QWidget* w = window_.widgetFor(name);
    return w && w->isVisible() && w->isEnabled() ? w : nullptr;
  }

  bool click(const std::string& name)
  {
    QWidget* w = usable(name);
    if (!w) return false;
    timed("click " + name, [w] { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); });
    return true;
  }

  bool doubleClick(const std::string& name)
  {
    QWidget* w = usable(name);
    if (!w) return false;
    timed("double-click " + name, [w] { QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center()); });
    return true;
  }

  // Selects the box's text and types the amount over it, one timed key at a time.
  void type(int amount)
  {
    auto* box = qobject_cast<QLineEdit*>(usable("BidBox"));
    if (!box) return;
    box->setFocus();
    timed("Ctrl+A", [box] { QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier); });
    for (QChar digit : QString::number(amount))
      timed(std::string("key ") + digit.toLatin1(), [box, digit] { QTest::keyClick(box, digit.toLatin1()); });
  }

  // One decision: the first card of the hand, no second cards, the lowest fixed price, a
  // bid one step up every other auction and a pass otherwise, and Confirm to move on.
  void act(Game& g)
  {
    switch (g.GameState) {
      case State::HumanPicks: doubleClick("myHand(1)"); return;
      case State::HumanPicksSecond:
      case State::HumanMayComplete: click("NoSecondCard"); return;
      case State::HumanSetsPrice:
        type(g.MinBid);
        click("BW_confirm");
        return;
      case State::AwaitingBid:
        if (g.table.standing == BidStanding::None && !answered_) {
          answered_ = true;
          if (++auctions_ % 2 == 0 && usable("BidButton")) {
            click("bidUP");
            if (click("BidButton")) return;
          }
          if (click("AW_pass")) return;
        }
        answered_ = false;
        if (!click("BW_confirm")) click("AW_pass");
        return;
      default: click("BW_confirm"); return;
    }
  }

  gui::MainWindow& window_;
  Timings& timings_;
  PaintCounter& counter_;
  int auctions_ = 0;
  bool answered_ = false;
};

double percentile(std::vector<double> values, double p)
{
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(at, values.size() - 1)];
}

// Argument 1: the window keeps the game after every event, in the folder of XDG_DATA_HOME
// (main sets one of its own under the temporary folder, on the disk the tests run on).
void eventLatency(benchmark::State& state)
{
  const bool keeping = state.range(0) == 1;
  Timings timings;
  PaintCounter counter;
  for (auto _ : state) {
    gui::MainWindow window(nullptr, keeping);
    window.setMovePace(gui::MovePace::Instant);
    window.game().dialogs = std::make_unique<Answers>();
    window.game().random->seed(1);
    window.show();
    // A player sees the new table before the first key: its first paint and the idle
    // moment after it pass.
    QTest::qWait(50);
    timings = {};
    qApp->installEventFilter(&counter);
    Player player(window, timings, counter);
    for (int game = 0; game < 3; ++game)
      if (!player.playGame()) state.SkipWithError("a game got stuck");
  }
  qApp->removeEventFilter(&counter);
  state.counters["events"] = static_cast<double>(timings.wall.size());
  state.counters["paints_per_event"] =
      timings.wall.empty() ? 0 : static_cast<double>(counter.paints) / static_cast<double>(timings.wall.size());
  state.counters["median_ms"] = percentile(timings.wall, 0.5);
  state.counters["p99_ms"] = percentile(timings.wall, 0.99);
  state.counters["max_ms"] = percentile(timings.wall, 1.0);
  state.counters["cpu_median_ms"] = percentile(timings.cpu, 0.5);
  state.counters["cpu_p99_ms"] = percentile(timings.cpu, 0.99);
  state.counters["cpu_max_ms"] = percentile(timings.cpu, 1.0);
  state.counters["floor_median_ms"] = percentile(timings.floorCpu, 0.5);
  state.counters["floor_p99_ms"] = percentile(timings.floorCpu, 0.99);
  state.counters["floor_max_ms"] = percentile(timings.floorCpu, 1.0);
  state.SetLabel(std::string(keeping ? "keeping the game; " : "") + "slowest: " + timings.slowest);
}

}  // namespace

BENCHMARK(eventLatency)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toLocal8Bit());
  qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("canvora"));
  QApplication::setStyle(QStringLiteral("Fusion"));
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
