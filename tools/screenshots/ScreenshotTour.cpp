/*
 * Plays one whole game through the main window's own widgets, as a player would, and saves window
 * grabs at set moments into a folder. startScreenshotTour defers a Tour until the window has
 * painted. Tour::run swaps in a dialog handler that answers Yes, starts a new game and calls
 * playOneMoveAsDoris step by step until the game ends or stalls. It then grabs the auction log,
 * the history and the About box, puts the real dialogs back and quits. Two flags on Tour keep the
 * fixed-price shot and the frame shots from being taken again once done.
 */
#include "ScreenshotTour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

#include "model/Captions.h"
#include "model/Catalogue.h"
#include "model/PanelWords.h"
#include "model/StatusWords.h"
#include "qt/AboutDialog.h"
#include "qt/FrameShow.h"
#include "qt/HintLine.h"
#include "qt/MainWindow.h"

namespace canvora::gui {
namespace {

// Answers every question with Yes, so the tour never waits on a box.
class YesToEverything final : public Dialogs {
public:
  void message(const std::string& text) override { std::fprintf(stderr, "tour: message \"%s\"\n", text.c_str()); }
  // Logs the question to standard error and always returns true.
  bool askYesNo(const std::string& text) override
  {
    std::fprintf(stderr, "tour: answered Yes to \"%s\"\n", text.c_str());
    return true;
  }
};

// Returns false without clicking when the name maps to no button, or the button is hidden or
// disabled, which lets callers fall through to another control.
bool click(MainWindow& w, const std::string& name)
{
  auto* button = qobject_cast<QAbstractButton*>(w.widgetFor(name));
  if (!button || !button->isVisible() || !button->isEnabled()) return false;
  button->click();
  return true;
}

QString captionOf(MainWindow& w, const std::string& name)
{
  auto* button = qobject_cast<QAbstractButton*>(w.widgetFor(name));
  return button ? button->text() : QString();
}

// Tries the hand slots in turn, wrapping round from the one that step picks, and double-clicks 10
// pixels into the first visible card; with no visible card it sends nothing. Example: step 0
// starts at myHand(1).
void doubleClickHand(MainWindow& w, int step)
{
  for (int tried = 0; tried < HandSlots; ++tried) {
    QWidget* image = w.widgetFor("myHand(" + std::to_string((step + tried) % HandSlots + 1) + ")");
    if (!image || !image->isVisible()) continue;
    const QPointF inside(10, 10);
    QMouseEvent click(QEvent::MouseButtonDblClick, inside, image->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(image, &click);
    return;
  }
}

// Selects the whole box first so the keys replace its text; each character becomes Key_0 plus its
// digit value, so only digits belong in the text.
void type(MainWindow& w, const QString& digits)
{
  auto* box = qobject_cast<QLineEdit*>(w.widgetFor("BidBox"));
  if (!box || !box->isEnabled()) return;
  box->selectAll();
  for (const QChar c : digits) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
    QApplication::sendEvent(box, &key);
  }
}

class Tour {
public:
  Tour(MainWindow& window, QString folder) : w_(window), g_(window.game()), folder_(std::move(folder)) {}

  void run()
  {
    QDir().mkpath(folder_);
    // The real dialogs are held here until just before the application quits.
    std::unique_ptr<Dialogs> realDialogs = g_.dialogs.take();
    g_.dialogs = std::make_unique<YesToEverything>();
    shot("start");
    w_.actionFor("menuStartNewGame")->trigger();
    playToTheEnd();
    shot("end");
    // The auction log beside the table, as the player opens it.
    if (QAction* log = w_.findChild<QAction*>(QStringLiteral("auctionLog"))) {
      log->trigger();
      settle();
      if (auto* window = w_.findChild<QWidget*>(QStringLiteral("auctionLogWindow")); window && window->isVisible()) {
        window->grab().save(folder_ + QStringLiteral("/log.png"));
        std::fprintf(stderr, "tour: saved log.png\n");
        window->close();
      }
    }
    // History is shot only once the game has ended and its confirm button could be clicked.
    if (g_.GameState == State::GameOver && click(w_, "BW_confirm")) shot("history");
    w_.actionFor("mnuAbout")->trigger();
    if (AboutDialog* about = w_.aboutBox()) {
      settle();
      about->grab().save(folder_ + QStringLiteral("/about.png"));
      std::fprintf(stderr, "tour: saved about.png\n");
      about->reject();
    }
    g_.dialogs = std::move(realDialogs);
    QApplication::quit();
  }

private:
  void playToTheEnd()
  {
    // The loop ends after 5000 steps, at game over, or after 25 moves in a row that left the
    // fingerprint unchanged; idle counts those moves.
    bool auctionSeen = false;
    int idle = 0;
    for (int step = 0; step < 5000 && g_.GameState != State::GameOver && idle < 25; ++step) {
      // The first time the human must bid or set a price, shoots the table, then the hint once the
      // hint line stops working, polling in 50 ms slices.
      if (!auctionSeen && (g_.GameState == State::AwaitingBid || g_.GameState == State::HumanSetsPrice)) {
        shot("auction");
        auctionSeen = true;
        // The hint under the table for the same decision.
        w_.showHint();
        while (w_.hintLine().working()) QApplication::processEvents(QEventLoop::AllEvents, 50);
        shot("hint");
      }
      // Shot once, while another seat's lot is on offer at a fixed price.
      if (!fixedPriceSeen_ && g_.GameState == State::AwaitingBid && fixedPriceOnOffer(g_) &&
          g_.CurSeller != HumanSeat) {
        shot("fixed-price");
        fixedPriceSeen_ = true;
      }
      // A confirm click made here is this step's move, so playOneMoveAsDoris is skipped; until all
      // three frames are saved, this is tried again at each settlement.
      if (!framesSeen_ && (g_.GameState == State::Settled || g_.GameState == State::FixedPriceBought) &&
          confirmIntoOnceAroundShowing())
        continue;
      const auto before = fingerprint();
      playOneMoveAsDoris(w_, step);
      idle = fingerprint() == before ? idle + 1 : 0;
    }
    if (!auctionSeen) std::fprintf(stderr, "tour: no auction waited for the human; auction.png not taken\n");
    if (g_.GameState != State::GameOver)
      std::fprintf(stderr, "tour: play stopped in GameState %d, round %d\n", g_.GameState, g_.Round);
  }

  // Card locations plus state, status text, bid box words and standing; two equal fingerprints
  // mean a move changed nothing the player sees.
  std::pair<std::array<Int, CardCount + 1>, std::string> fingerprint() const
  {
    const TableFacts& t = g_.table;
    return {g_.CardLoc, std::to_string(g_.GameState) + "|" + statusWords(t.status) + "|" + bidBoxWords(t.bidEntry) +
                            "|" + std::to_string(static_cast<int>(t.standing))};
  }

  // Confirm with the computers' moves shown slowly; where the next lot is a computer's
  // once-around auction, saves its first three frames as frame-1.png to frame-3.png.
  bool confirmIntoOnceAroundShowing()
  {
    FrameShow& show = w_.frameShow();
    show.setPace(MovePace::Slow);
    int saved = 0;
    QEventLoop waiting;
    // Saves frames 0 to 2 only when the show opens with a non-human seat's once-around offer and
    // holds at least three frames.
    const QMetaObject::Connection each = QObject::connect(&show, &FrameShow::frameShown, &w_, [&](int index) {
      const std::vector<TableFrame>& frames = show.frames();
      const bool onceAround = !frames.empty() && frames.front().happening.event == LogEvent::Offer &&
                              frames.front().happening.kind == kindNumber(AuctionKind::OnceAround) &&
                              frames.front().happening.seat != HumanSeat && frames.size() >= 3;
      if (!onceAround || index > 2) return;
      // Drawn first: the grab must hold this frame, not the one before it.
      QApplication::processEvents();
      const QString name = QStringLiteral("frame-%1").arg(index + 1);
      w_.grab().save(folder_ + QLatin1Char('/') + name + QStringLiteral(".png"));
      std::fprintf(stderr, "tour: saved %s.png\n", qPrintable(name));
      if (++saved == 3) waiting.quit();
    });
    const bool clicked = click(w_, "BW_confirm");
    // Waits only when some frames were already saved during the click and more remain; the third
    // save ends the wait.
    if (clicked && saved > 0 && saved < 3) waiting.exec();
    QObject::disconnect(each);
    // The rest of the show plays out and later moves go instant, so only this one showing runs
    // slowly.
    show.showRest();
    show.setPace(MovePace::Instant);
    framesSeen_ = saved == 3;
    return clicked;
  }

  void settle()
  {
    // Five passes of the event loop, so that pending layout and painting land before a grab.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
  }

  void shot(const char* name)
  {
    settle();
    const QString file = folder_ + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    w_.grab().save(file);
    std::fprintf(stderr, "tour: saved %s.png (GameState %d, round %d)\n", name, g_.GameState, g_.Round);
  }

  MainWindow& w_;
  Game& g_;
  QString folder_;
  bool framesSeen_ = false;
  bool fixedPriceSeen_ = false;
};

}  // namespace

// One player move chosen by the game state: a card from the hand, declining a second card,
// confirming a price, or at a bid confirming when possible, else bidding on every third step while
// the button reads Bid, else passing. Any other state presses confirm.
void playOneMoveAsDoris(MainWindow& w, int step)
{
  const Game& g = w.game();
  switch (g.GameState) {
    case State::HumanPicks: doubleClickHand(w, step); return;
    case State::HumanPicksSecond:
    case State::HumanMayComplete: click(w, "NoSecondCard"); return;
    case State::HumanSetsPrice:
      if (!click(w, "BW_confirm")) return;
      // Still setting a price after the confirm: 0 goes into the box for a later step.
      if (g.GameState == State::HumanSetsPrice) type(w, QStringLiteral("0"));
      return;
    case State::AwaitingBid:
      if (click(w, "BW_confirm")) return;
      if (step % 3 == 0 && captionOf(w, "BidButton") == QStringLiteral("Bid") && click(w, "BidButton")) return;
      click(w, "AW_pass");
      return;
    default: click(w, "BW_confirm"); return;
  }
}

// The timer's context is the window, so the tour is dropped if the window is destroyed first; the
// lambda keeps its own copy of the folder.
void startScreenshotTour(MainWindow& window, const QString& folder)
{
  // A short wait lets the window system map and paint the window first.
  QTimer::singleShot(300, &window, [&window, folder] { Tour(window, folder).run(); });
}

}  // namespace canvora::gui
