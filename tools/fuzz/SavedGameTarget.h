#pragma once
// Any text offered as a kept game: it is refused in one line with the game left exactly as
// it was, or it loads into a sound game, which saves back to the same text and plays on
// soundly.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "TableTargets.h"
#include "players/Autopilot.h"
#include "players/HeadlessGame.h"
#include "rules/DrawBoard.h"
#include "rules/SavedGame.h"

namespace canvora::fuzz {

inline Game& gameToLoadInto()
{
  static const std::unique_ptr<Game> g = headlessGame();
  return *g;
}

inline std::string savedGameTarget(Bytes input)
{
  Game& g = gameToLoadInto();
  const std::string text(reinterpret_cast<const char*>(input.data()), input.size());
  const auto before = std::make_unique<GameRecord>(g);
  const auto randomBefore = g.random->state();
  const std::size_t purchasesBefore = g.purchases.size();
  const AuctionLog logBefore = g.auctionLog;
  if (const std::string refusal = loadSavedGame(g, text); !refusal.empty()) {
    if (refusal.find('\n') != std::string::npos) return "a refusal of more than one line: " + refusal;
    if (!(static_cast<const GameRecord&>(g) == *before) || g.random->state() != randomBefore ||
        g.purchases.size() != purchasesBefore || g.auctionLog != logBefore)
      return "a refused file changed the game: " + refusal;
    return {};
  }
  if (std::string fault = playFault(g); !fault.empty()) return "a loaded game is unsound: " + fault;
  const std::string saved = savedGameText(g);
  if (const std::string refusal = loadSavedGame(g, saved); !refusal.empty())
    return "the game's own save was refused: " + refusal;
  if (savedGameText(g) != saved) return "the game's own save loaded otherwise";
  // A few moves on from there, as a player would make them: for one input in 64, chosen by
  // its bytes so that a kept input replays alike, since playing on is a hundred times the
  // cost of the rest.
  std::uint32_t h = 2166136261u;
  for (const unsigned char c : text) h = (h ^ c) * 16777619u;
  if (h % 64 != 0) return {};
  for (int step = 0; step < 3 && autopilotStep(g); ++step)
    if (std::string fault = playFault(g); !fault.empty()) return "play from a loaded game: " + fault;
  return {};
}

}  // namespace canvora::fuzz
