/*
 * Plays a whole game through the main window without a player and saves window grabs as PNG files
 * in a folder: the start, the first auction that waits on the human, the end, the history and the
 * About box. The game's dialogs are swapped for one that answers Yes while the tour runs and are
 * put back before the application quits. Each step reads the game state and clicks, double-clicks
 * or types into widgets found by control name, and a fingerprint of the board tells whether the
 * step changed anything. The tour begins from a single-shot timer and runs to the end inside that
 * one call.
 */
#include "qt/ScreenshotTour.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <utility>

#include "qt/AboutDialog.h"
#include "qt/MainWindow.h"

namespace canvora::gui {
namespace {

// Answers every question with Yes, so the tour never waits on a box.
class YesToEverything final : public Dialogs {
public:
  // Messages are only logged, so nothing waits on a box.
  void message(const std::string& text) override { std::fprintf(stderr, "tour: message \"%s\"\n", text.c_str()); }
  bool askYesNo(const std::string& text) override
  {
    std::fprintf(stderr, "tour: answered Yes to \"%s\"\n", text.c_str());
    return true;
  }
};

class Tour {
public:
  // Only references are kept; run finishes within the timer call, while the window still exists.
  Tour(MainWindow& window, QString folder) : w_(window), g_(window.game()), folder_(std::move(folder)) {}

  void run()
  {
    QDir().mkpath(folder_);
    // The real dialogs are held here so they can be put back at the end of run.
    std::unique_ptr<Dialogs> realDialogs = std::exchange(g_.dialogs, std::make_unique<YesToEverything>());
    shot("start");
    w_.actionFor("menuStartNewGame")->trigger();
    playToTheEnd();
    shot("end");
    // The history is shot only after the game has ended and the confirm button could be clicked.
    if (g_.GameState == State::GameOver && click("BW_confirm")) shot("history");
    w_.actionFor("mnuAbout")->trigger();
    // When the action opened no About box the picture is skipped.
    if (AboutDialog* about = w_.aboutBox()) {
      settle();
      about->grab().save(folder_ + QStringLiteral("/about.png"));
      std::fprintf(stderr, "tour: saved about.png\n");
      about->reject();
    }
    g_.dialogs = std::move(realDialogs);
    // The application quits once the pictures are taken.
    QApplication::quit();
  }

private:
  void playToTheEnd()
  {
    bool auctionSeen = false;
    int idle = 0;
    // Three stops: 5000 steps, the end of the game, or 25 steps in a row that changed nothing.
    for (int step = 0; step < 5000 && g_.GameState != State::GameOver && idle < 25; ++step) {
      // The shot comes before the move, so it shows the auction still waiting.
      if (!auctionSeen && (g_.GameState == State::AwaitingBid || g_.GameState == State::HumanSetsPrice)) {
        shot("auction");
        auctionSeen = true;
      }
      const auto before = fingerprint();
      act(step);
      // Any change in the fingerprint resets the idle count to zero.
      idle = fingerprint() == before ? idle + 1 : 0;
    }
    if (!auctionSeen) std::fprintf(stderr, "tour: no auction waited for the human; auction.png not taken\n");
    if (g_.GameState != State::GameOver)
      std::fprintf(stderr, "tour: play stopped in GameState %d, round %d\n", g_.GameState, g_.Round);
  }

  // One move of a simple player: sell the next card, give up doubles, bid now and then.
  void act(int step)
  {
    switch (g_.GameState) {
      case State::HumanPicks:
        doubleClickHand(step);
        return;
      case State::HumanPicksSecond:
      case State::HumanMayComplete:
        click("NoSecondCard");
        return;
      case State::HumanSetsPrice:
        // When the click leaves the price still unset, a 0 is typed into the bid box for a later
        // step.
        if (!click("BW_confirm")) return;
        if (g_.GameState == State::HumanSetsPrice) type("0");
        return;
      case State::AwaitingBid:
        if (click("BW_confirm")) return;
        // A bid is tried only on every third step (0, 3, 6, …) and only while the button's caption
        // reads Bid; otherwise the seat passes.
        if (step % 3 == 0 && captionOf("BidButton") == "Bid" && click("BidButton")) return;
        click("AW_pass");
        return;
      default:
        click("BW_confirm");
        return;
    }
  }

  // An invisible or disabled button counts as not clicked, so callers can try the next move.
  bool click(const std::string& name)
  {
    auto* button = qobject_cast<QAbstractButton*>(w_.widgetFor(name));
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    button->click();
    return true;
  }

  QString captionOf(const std::string& name)
  {
    auto* button = qobject_cast<QAbstractButton*>(w_.widgetFor(name));
    return button ? button->text() : QString();
  }

  void doubleClickHand(int step)
  {
    for (int tried = 0; tried < 17; ++tried) {
      // Each step starts at a different slot: at step 20, tried 0 gives 20 % 17 + 1 = 4, and slots
      // run 1 to 17.
      QWidget* image = w_.widgetFor("myHand(" + std::to_string((step + tried) % 17 + 1) + ")");
      if (!image || !image->isVisible()) continue;
      const QPointF inside(10, 10);
      // A single double-click event is sent at (10, 10) inside the first visible card, without
      // press or release.
      QMouseEvent press(QEvent::MouseButtonDblClick, inside, image->mapToGlobal(inside), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(image, &press);
      return;
    }
  }

  void type(const QString& digits)
  {
    auto* box = qobject_cast<QLineEdit*>(w_.widgetFor("BidBox"));
    if (!box || !box->isEnabled()) return;
    // Selecting all first makes the typed digits replace what the box held.
    box->selectAll();
    for (const QChar c : digits) {
      // Qt's digit key codes are consecutive from Key_0, so the digit's value picks its key.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
      QApplication::sendEvent(box, &key);
    }
  }

  // Card locations plus the state and four captions; equal before and after a move means the move
  // did nothing.
  std::pair<std::array<Int, CardCount + 1>, std::string> fingerprint() const
  {
    return {g_.CardLoc, std::to_string(g_.GameState) + "|" + g_.board.status.caption + "|" + g_.board.BidBox.caption +
                            "|" + g_.board.BidButton.caption + "|" + g_.board.AW_pass.caption};
  }

  void settle()
  {
    // Five passes give pending layouts and paints their turn before a grab.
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
};

}  // namespace

// The window is the timer's context, so the call is dropped if the window is destroyed first; the
// folder is copied into the lambda.
void startScreenshotTour(MainWindow& window, const QString& folder)
{
  // A short wait lets the window system map and paint the window first.
  QTimer::singleShot(300, &window, [&window, folder] { Tour(window, folder).run(); });
}

}  // namespace canvora::gui
