#pragma once
// Shows the computers' moves one at a time. While a handler runs, the rules note a frame at
// each happening; afterwards the window shows them in order at the player's pace and ends on
// the board as play left it. Play is not held up: the handler has already run and the game is
// kept. Any click or key during the showing shows the rest at once and is used up, so no input
// acts on a board the player has not seen.

#include <QElapsedTimer>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>
#include <vector>

#include "model/Game.h"
#include "model/TableFrame.h"
#include "qt/MovePace.h"

namespace canvora::gui {

class FrameShow : public QObject {
  Q_OBJECT
public:
  // `show` draws a frame on the table, or the board as play left it when given none.
  FrameShow(QObject* parent, std::function<void(const TableFrame*)> show);
  ~FrameShow() override;

  MovePace pace() const { return pace_; }
  void setPace(MovePace pace) { pace_ = pace; }

  // Around one handler: the rules tell the recorder of every happening, where the pace
  // shows frames at all.
  void watch(Game& g);
  // Ends the watch and shows its first frame at once; false when there is nothing to show.
  bool startShowing(Game& g);
  bool showing() const { return next_ < frames_.size() || timer_.isActive(); }
  // Shows the rest at once.
  void showRest();
  // The frames of the current showing, for whoever checks what it shows.
  const std::vector<TableFrame>& frames() const { return frames_; }

Q_SIGNALS:
  void frameShown(int index);
  // The board as play left it is on the table.
  void ended();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void step();
  void end();
  bool usesUp(QEvent* event);

  std::function<void(const TableFrame*)> show_;
  MovePace pace_ = MovePace::Normal;
  FrameRecorder recorder_;
  Game* watched_ = nullptr;
  std::vector<TableFrame> frames_;
  std::size_t next_ = 0;
  QTimer timer_;
  // What a press used up during the showing: its release is used up too, and the second
  // press of a double-click whose first press ended it.
  QSet<int> keysDown_;
  bool buttonDown_ = false;
  QElapsedTimer sinceClickEnded_;
};

}  // namespace canvora::gui
