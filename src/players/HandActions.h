#pragma once
// What every scripted player of Doris's seat shares: reaching a card of the hand, clicking
// a control, answering the Yes/No boxes its own moves raise, and thinking with the
// evaluator or the network without leaving traces the computer seats would read.

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "model/Captions.h"
#include "model/Game.h"
#include "model/ScratchKept.h"
#include "rules/Events.h"

namespace canvora {

// Hand image k shows the k-th card of Doris's hand in ascending card number; 0 when the
// card is not in her hand.
int slotOf(const GameRecord& r, int card);
// The seat's cards in ascending card number, as the hand images show Doris's.
std::vector<int> handCards(const GameRecord& r, int seat);

inline bool handled(InputResult result) { return result == InputResult::Handled; }
inline bool click(Game& g, std::string_view name) { return handled(clickControl(g, name)); }
bool doubleClickCard(Game& g, int card);
// Money the seat may put into an amount now: the upper bound of the controls and its money.
int highestAmount(const GameRecord& r, int seat);
// The amounts a seat may name now: at the window, from the lowest bid the controls take to
// highestAmount; in seats 1..3, whose limits and prices the rules ask for, 0 to its money.
struct Amounts {
  int least = 0, most = 0;
};
Amounts amountsAllowed(const GameRecord& r, int seat);

// Lends the game an answerer for the Yes/No boxes of one step and gives the player's back
// after; every box is still passed on to be recorded.
class AnswersLent {
public:
  AnswersLent(Game& g, std::function<bool(const std::string&)> answer);
  ~AnswersLent();
  AnswersLent(const AnswersLent&) = delete;
  AnswersLent& operator=(const AnswersLent&) = delete;

private:
  Game& g_;
  std::unique_ptr<Dialogs> original_;
};

}  // namespace canvora
