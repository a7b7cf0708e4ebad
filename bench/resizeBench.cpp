// Resizing the window with a game on the table, at twice the pixel density: from the natural
// size to twice it and back, in steps, each step timed from the resize until the whole
// window is repainted at the new size (the table rescaled, every text set at its new size,
// the pictures drawn from their last drawing, scaled). A step must fit in a 60 Hz frame,
// 16.7 ms. Reports the mean step (the benchmark's time) and the slowest step seen
// (`worst_ms`). Then the moment the size settles: every picture drawn afresh, sharp at the
// new size, and repainted.
//
// The toolkit's floor beside it: an empty green window of the same sizes, resized and
// repainted alike. At twice the density a window twice the natural size is 3104 x 2660
// device pixels, 33 MB of backing store allocated and filled at every step.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <vector>

#include "model/Board.h"
#include "model/Dialogs.h"
#include "qt/MainWindow.h"

namespace {

using namespace canvora;

class Answers final : public Dialogs {
public:
  void message(const std::string&) override {}
  bool askYesNo(const std::string&) override { return true; }
};

// Table sizes from the natural size to twice it and back, `steps` each way.
std::vector<QSize> resizePath(int steps)
{
  const QSize natural(MainWindowWidth, MainWindowHeight);
  std::vector<QSize> path;
  for (int i = 1; i <= steps; ++i) path.push_back((QSizeF(natural) * (1.0 + double(i) / steps)).toSize());
  for (int i = steps - 1; i >= 0; --i) path.push_back((QSizeF(natural) * (1.0 + double(i) / steps)).toSize());
  return path;
}

// The window shown with a game dealt from a fixed seed; false (the benchmark skipped) if
// it never showed.
bool showNewGame(gui::MainWindow& window, benchmark::State& state)
{
  window.game().dialogs = std::make_unique<Answers>();
  window.game().random->seed(1);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window did not show");
    return false;
  }
  window.actionFor("menuStartNewGame")->trigger();
  return true;
}

void BM_ResizeStep(benchmark::State& state)
{
  gui::MainWindow window;
  window.setMovePace(gui::MovePace::Instant);
  if (!showNewGame(window, state)) return;
  const std::vector<QSize> path = resizePath(static_cast<int>(state.range(0)));
  const QSize chrome = window.size() - window.table()->size();
  std::size_t next = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    window.resize(path[next] + chrome);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    worst = std::max(worst, ms);
    next = (next + 1) % path.size();
  }
  if (window.table()->size() != path[(next + path.size() - 1) % path.size()])
    state.SkipWithError("the table did not take the size asked for");
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ResizeStep)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

void BM_SettleAfterResize(benchmark::State& state)
{
  gui::MainWindow window;
  window.setMovePace(gui::MovePace::Instant);
  if (!showNewGame(window, state)) return;
  const std::vector<QSize> path = resizePath(static_cast<int>(state.range(0)));
  const QSize chrome = window.size() - window.table()->size();
  std::size_t next = 0;
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.resize(path[next] + chrome);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
    next = (next + 1) % path.size();
    state.ResumeTiming();
    const auto started = std::chrono::steady_clock::now();
    window.settleResize();
    window.repaint();
    worst =
        std::max(worst, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_SettleAfterResize)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_ResizeEmptyWindow(benchmark::State& state)
{
  QWidget window;
  window.setAutoFillBackground(true);
  QPalette green = window.palette();
  green.setColor(QPalette::Window, QColor(0x00, 0x80, 0x00));
  window.setPalette(green);
  window.resize(MainWindowWidth, MainWindowHeight);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window did not show");
    return;
  }
  const std::vector<QSize> path = resizePath(static_cast<int>(state.range(0)));
  std::size_t next = 0;
  double worst = 0;
  for (auto _ : state) {
    const auto started = std::chrono::steady_clock::now();
    window.resize(path[next]);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    worst = std::max(worst, ms);
    next = (next + 1) % path.size();
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_ResizeEmptyWindow)->Arg(8)->Arg(32)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) qputenv("QT_SCALE_FACTOR", "2");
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
