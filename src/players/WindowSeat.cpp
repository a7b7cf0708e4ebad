/*
 * Plays the human seat with a SeatPlayer. step reads the turn state, asks the player for the
 * choice that state needs, and carries it out through clicks, double-clicks and typing into the
 * bid box. Each helper returns whether those events moved the game on. While a step runs, the
 * Yes/No questions its events raise go to the same player. playToEnd repeats step until the game
 * is over, a step fails or the step budget is spent.
 */
#include "players/WindowSeat.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "players/Autopilot.h"
#include "players/HandActions.h"
#include "players/PassivePlayer.h"
#include "players/RandomPlayer.h"
#include "players/ValuePlayer.h"
#include "rules/DrawBoard.h"

namespace canvora {
namespace {

bool addSecondCard(Game& g, const SecondCard& second)
{
  // A take-back choice goes through "CanSecond" instead of a card. Otherwise a zero card or a
  // failed double-click falls back to declining the second card.
  if (second.takeBack) return click(g, "CanSecond");
  return (second.card && doubleClickCard(g, second.card)) || click(g, "NoSecondCard");
}

bool offerACard(Game& g, SeatPlayer& player)
{
  const Offer offer = player.offerCard(g, HumanSeat);
  if (!offer.card || !doubleClickCard(g, offer.card)) return false;
  // Only an offer that leaves the game waiting for a second card goes on. The offer's own second
  // choice is used when it has one, else the player is asked.
  if (g.turnState() != TurnState::HumanPicksSecond) return true;
  return addSecondCard(g, offer.second ? SecondCard{*offer.second} : player.secondCard(g, HumanSeat));
}

bool answerALoneDouble(Game& g, SeatPlayer& player)
{
  const int card = player.completeLoneDouble(g, HumanSeat);
  return (card && doubleClickCard(g, card)) || click(g, "NoSecondCard");
}

bool setAFixedPrice(Game& g, SeatPlayer& player)
{
  typeIntoBidBox(g, std::to_string(player.fixedPrice(g, HumanSeat)));
  return click(g, "BW_confirm");
}

// A bid or a pass that stands already waits only for Confirm. Pass may be disabled, as when
// Doris must take her own fixed-price painting; Confirm settles either way.
bool bidOrPass(Game& g, SeatPlayer& player)
{
  if (!bidStands(g) && !passStands(g)) {
    const BidAnswer answer = player.bidOrPass(g, HumanSeat);
    if (answer.typed) typeIntoBidBox(g, std::to_string(*answer.typed));
    // A bid counts only if the click went through and a bid then stands; in every other case the
    // seat tries to pass before confirming.
    const bool bid = answer.bids && click(g, "BidButton") && bidStands(g);
    if (!bid) click(g, "AW_pass");
  }
  return click(g, "BW_confirm");
}

}  // namespace

bool step(Game& g, SeatPlayer& player)
{
  // For as long as this object lives, which is this one step, each question its events raise is
  // answered by the player.
  const AnswersLent lent(g, [&](const std::string& question) { return player.answersYes(g, HumanSeat, question); });
  switch (g.turnState()) {
    case TurnState::HumanPicks: return offerACard(g, player);
    case TurnState::HumanPicksSecond: return addSecondCard(g, player.secondCard(g, HumanSeat));
    case TurnState::HumanMayComplete: return answerALoneDouble(g, player);
    case TurnState::HumanSetsPrice: return setAFixedPrice(g, player);
    case TurnState::AwaitingBid: return bidOrPass(g, player);
    case TurnState::FixedPriceBought:
    case TurnState::Settled:
    case TurnState::RoundValued: return click(g, "BW_confirm");
    default: return false;
  }
}

std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name, const SearchOptions& search)
{
  if (name == SearchPlayerName) return std::make_unique<SearchPlayer>(search);
  if (name == "autopilot") return std::make_unique<Autopilot>();
  if (name == "passive") return std::make_unique<PassivePlayer>();
  if (name == "random") return std::make_unique<RandomPlayer>();
  if (name == "value") return std::make_unique<ValuePlayer>();
  // Any other name gives null, which the caller must check.
  return nullptr;
}

bool playToEnd(Game& g, SeatPlayer& player, int maxSteps)
{
  for (int step = 0; step < maxSteps && g.turnState() != TurnState::GameOver; ++step) {
    // Qualified because the loop counter named step hides the function.
    if (!canvora::step(g, player)) break;
#ifndef NDEBUG
    // In debug builds, the first step that leaves an inconsistent state stops the program, with
    // the step's number and the fault.
    if (const std::string fault = playFault(g); !fault.empty()) {
      std::fprintf(stderr, "playToEnd: inconsistent state after step %d: %s\n", step, fault.c_str());
      std::abort();
    }
#endif
  }
  return g.turnState() == TurnState::GameOver;
}

}  // namespace canvora
