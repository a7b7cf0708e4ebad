/*
 * Drives a seat player one decision at a time and builds players by name. step maps the game state
 * to the player's matching decision, and confirms the states that wait only for Confirm alike for
 * every player. playToEnd repeats step until the game is over, a step fails or the step cap is
 * hit; debug builds abort at the first inconsistent state.
 */
#include "players/SeatPlayer.h"

#include <cstdio>
#include <cstdlib>

#include "players/Autopilot.h"
#include "players/HandActions.h"
#include "players/PassivePlayer.h"
#include "players/RandomPlayer.h"
#include "players/ValuePlayer.h"
#include "rules/DrawBoard.h"

namespace canvora {

bool SeatPlayer::step(Game& g)
{
  // The lambda answers Yes/No boxes raised during this step only.
  const AnswersLent lent(g, [this] { return answersYes(); });
  switch (g.GameState) {
    case State::HumanPicks: return offerACard(g);
    case State::HumanPicksSecond: return addASecondCard(g);
    case State::HumanMayComplete: return answerALoneDouble(g);
    case State::HumanSetsPrice: return setAFixedPrice(g);
    case State::AwaitingBid: return bidOrPass(g);
    case State::FixedPriceBought:
    case State::Settled:
    case State::RoundValued: return click(g, "BW_confirm");
    default: return false;
  }
}

std::unique_ptr<SeatPlayer> makeSeatPlayer(std::string_view name)
{
  if (name == "autopilot") return std::make_unique<Autopilot>();
  if (name == "passive") return std::make_unique<PassivePlayer>();
  if (name == "random") return std::make_unique<RandomPlayer>();
  if (name == "value") return std::make_unique<ValuePlayer>();
  // Callers must check for null on an unknown name.
  return nullptr;
}

bool playToEnd(Game& g, SeatPlayer& player, int maxSteps)
{
  // The cap ends a game whose steps keep succeeding without reaching GameOver.
  for (int step = 0; step < maxSteps && g.GameState != State::GameOver; ++step) {
    if (!player.step(g)) break;
#ifndef NDEBUG
    if (const std::string fault = playFault(g); !fault.empty()) {
      std::fprintf(stderr, "playToEnd: inconsistent state after step %d: %s\n", step, fault.c_str());
      std::abort();
    }
#endif
  }
  return g.GameState == State::GameOver;
}

}  // namespace canvora
