/*
 * Gives scripted players of the human seat their ways into the game: they map a card to its hand
 * image, double-click it and bound amounts. Through AnswersLent, they also swap in a LentDialogs
 * that answers the Yes/No boxes for one scope. The lent answerer hands each answer to a
 * ScriptedDialogs underneath, when there is one, so the box still goes through its path.
 */
#include "players/HandActions.h"

#include <algorithm>

#include "model/ScriptedOutside.h"

namespace canvora {
namespace {

class LentDialogs final : public Dialogs {
public:
  LentDialogs(Dialogs& inner, std::function<bool(const std::string&)> answer)
      : inner_(inner), scripted_(dynamic_cast<ScriptedDialogs*>(&inner)), answer_(std::move(answer))
  {
  }
  void message(const std::string& text) override { inner_.message(text); }
  bool askYesNo(const std::string& text) override
  {
    const bool yes = answer_(text);
    if (!scripted_) return yes;
    // Pushed to the front so that this box takes exactly this answer ahead of any answers already
    // queued.
    scripted_->answers.push_front(yes);
    return scripted_->askYesNo(text);
  }

private:
  Dialogs& inner_;
  ScriptedDialogs* scripted_;
  std::function<bool(const std::string&)> answer_;
};

}  // namespace

int slotOf(const GameRecord& r, int card)
{
  int slot = 0;
  for (int n = 1; n <= card; ++n)
    if (r.CardLoc[n] == HumanSeat) ++slot;
  // Example: with Doris holding cards 3, 7 and 9, card 7 gives slot 2 and card 8 gives 0.
  return r.CardLoc[card] == HumanSeat ? slot : 0;
}

std::vector<int> handCards(const GameRecord& r, int seat)
{
  std::vector<int> cards;
  for (int n = 1; n <= CardCount; ++n)
    if (r.CardLoc[n] == seat) cards.push_back(n);
  return cards;
}

bool doubleClickCard(Game& g, int card)
{
  const int slot = slotOf(g, card);
  // A card outside the hand returns false without reaching the handler.
  return slot > 0 && handled(doubleClickHand(g, slot));
}

int highestAmount(const GameRecord& r, int seat) { return std::min<int>(r.MaxBid, r.Money[seat]); }

Amounts amountsAllowed(const GameRecord& r, int seat)
{
  if (seat == HumanSeat) return {r.MinBid, highestAmount(r, seat)};
  return {0, r.Money[seat]};
}

AnswersLent::AnswersLent(Game& g, std::function<bool(const std::string&)> answer) : g_(g)
{
  // Wraps the player's boxes before taking them, so a game handed none still fails here.
  auto lent = std::make_unique<LentDialogs>(*g.dialogs, std::move(answer));
  original_ = g.dialogs.take();
  g_.dialogs = std::move(lent);
}

// Puts the player's boxes back and drops the lent wrapper, also when the scope is left by an
// exception.
AnswersLent::~AnswersLent() { g_.dialogs = std::move(original_); }

}  // namespace canvora
