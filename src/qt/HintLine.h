#pragma once
// Game > Hint: what the look ahead would do in the player's seat, one line in the status
// bar, said to a screen reader. It is worked out on a copy of the game on a pool thread,
// while the table goes on painting and speaking; a hint for a state play has left is
// dropped. The game itself is only read, on the window's thread, when the copy is made.

#include <QLabel>
#include <memory>

#include "model/Game.h"

namespace canvora::gui {

class HintLine : public QLabel {
  Q_OBJECT
public:
  explicit HintLine(QWidget* parent = nullptr);
  // Said at once where the player has nothing to decide; else a moment later. `seed` keeps
  // a hint the same when asked again about the same state.
  void ask(const Game& g, std::uint64_t seed, int playouts);
  // Play moved on: the hint shown or on its way no longer applies.
  void clear();
  bool working() const { return working_; }

Q_SIGNALS:
  // The line as it goes out to a listening screen reader.
  void hintShown(const QString& text);
  // A hint has come for a decision of the player's (not the wait, nor "nothing to decide").
  void hintGiven();

private:
  void show(const QString& text);

  unsigned asked_ = 0;  // counts the asks and clears, so a late answer knows it is stale
  bool working_ = false;
};

}  // namespace canvora::gui
