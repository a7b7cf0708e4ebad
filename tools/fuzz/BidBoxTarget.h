#pragma once
// Any text typed into the bid box of a game waiting for the human's bid, then the step
// buttons, the Up and Down keys, Pass and Bid in any order, and Bid to finish: the box
// holds digits only after every event, and the amounts keep to the auction's bounds.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/Captions.h"
#include "model/Consistency.h"
#include "model/ScriptedOutside.h"
#include "players/Autopilot.h"
#include "players/ComputerSeat.h"
#include "players/HeadlessGame.h"
#include "rules/BidEntry.h"
#include "rules/Events.h"
#include "rules/Lifecycle.h"
#include "rules/Startup.h"

namespace canvora::fuzz {

struct WaitingGame {
  GameRecord record;
  Board board;
};

// Every moment of a few autoplayed games at which the human's bid box takes input: all
// three bidding auction kinds, opening bids and answers to being outbid.
inline const std::vector<WaitingGame>& gamesAwaitingABid()
{
  static const std::vector<WaitingGame> found = [] {
    constexpr std::size_t Wanted = 256;
    std::vector<WaitingGame> games;
    auto g = std::make_unique<Game>();
    handOverScriptedOutside(*g);
    handOverComputerSeats(*g);
    startup(*g, false);
    for (std::uint64_t seed = 1; games.size() < Wanted && seed <= 64; ++seed) {
      g->random->seed(seed);
      NewGame(*g);
      while (games.size() < Wanted && g->GameState != State::GameOver) {
        if (g->GameState == State::AwaitingBid && takesInput(*g, "BidBox")) games.push_back({*g, g->board});
        if (!autopilotStep(*g)) break;
      }
    }
    return games;
  }();
  return found;
}

inline bool digitsOnly(std::string_view text)
{
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

class BidBoxRun {
public:
  explicit BidBoxRun(Game& g) : g_(g) {}

  void type(const std::string& text)
  {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c >= '0' && c <= '9'; });
    if (typeIntoBidBox(g_, text) == InputResult::Handled && box() != digits)
      fail("typing kept '" + box() + "' of the digits '" + digits + "'");
    check();
  }

  // Up and Down never carry an amount across the bound they move towards, nor away from it.
  void step(std::string_view control, bool up)
  {
    const int before = amount();
    const bool handled = control.starts_with("key") ? releaseKeyInBidBox(g_, up ? 38 : 40) == InputResult::Handled
                                                    : clickControl(g_, control) == InputResult::Handled;
    const int after = amount();
    if (handled && up &&
        (after > std::max(before, static_cast<int>(g_.MaxBid)) || (before <= g_.MaxBid && after < before)))
      fail(std::string(control) + " took " + std::to_string(before) + " to " + std::to_string(after) + ", MaxBid " +
           std::to_string(g_.MaxBid));
    if (handled && !up &&
        (after < std::min(before, static_cast<int>(g_.MinBid)) || (before >= g_.MinBid && after > before)))
      fail(std::string(control) + " took " + std::to_string(before) + " to " + std::to_string(after) + ", MinBid " +
           std::to_string(g_.MinBid));
    if (after != before && box() != std::to_string(after)) fail("a step left '" + box() + "' in the box");
    check();
  }

  void otherKey(int keyCode)
  {
    const std::string before = box();
    releaseKeyInBidBox(g_, keyCode);
    if (box() != before) fail("key " + std::to_string(keyCode) + " changed the box");
    check();
  }

  // Bid takes exactly the amounts within the bounds and the human's money; a refusal says
  // so and puts one of those bounds into the box.
  void bid()
  {
    const Board& b = g_.board;
    const bool cancels = bidStands(g_);
    const int v = amount();
    const std::size_t messages = shownMessages();
    if (clickControl(g_, "BidButton") != InputResult::Handled) return check();
    if (cancels) {
      if (bidStands(g_) || b.BW_confirm.enabled) fail("Cancel left the bid standing");
      return check();
    }
    const bool accepted = bidStands(g_);
    const bool allowed = v >= g_.MinBid && v <= g_.MaxBid && v <= g_.Money[HumanSeat];
    const std::string bounds = std::to_string(v) + " within " + std::to_string(g_.MinBid) + ".." +
                               std::to_string(g_.MaxBid) + ", money " + std::to_string(g_.Money[HumanSeat]);
    if (accepted != allowed) fail(std::string(accepted ? "accepted " : "refused ") + bounds);
    if (accepted && (shownMessages() != messages || b.BidBox.enabled || !b.BW_confirm.enabled))
      fail("an accepted bid of " + bounds + " left the controls open");
    const int shown = amount();
    if (!accepted &&
        (shownMessages() != messages + 1 || (shown != g_.MinBid && shown != g_.MaxBid && shown != g_.Money[HumanSeat])))
      fail("the refusal of " + bounds + " put " + std::to_string(shown) + " into the box");
    check();
  }

  // Pass empties the box and remembers its amount, up to the largest the record's 16-bit
  // amounts hold; Cancel gives that amount back.
  void pass()
  {
    const bool cancels = passStands(g_);
    const int v = amount();
    const int earlier = g_.amountKeptOnPass;
    if (clickControl(g_, "AW_pass") != InputResult::Handled) return check();
    if (!cancels) {
      remembered_ = v != 0 ? std::min<int>(v, std::numeric_limits<Int>::max()) : earlier;
      if (box() != "0" || g_.amountKeptOnPass != *remembered_)
        fail("Pass of " + std::to_string(v) + " left '" + box() + "' and remembered " +
             std::to_string(g_.amountKeptOnPass));
    } else if (remembered_ && amount() != *remembered_) {
      fail("Cancel gave back " + std::to_string(amount()) + " for " + std::to_string(*remembered_));
    }
    check();
  }

  const std::string& fault() const { return fault_; }

private:
  // The box as the player sees it, drawn after every event.
  const std::string& box() const { return g_.board.BidBox.caption; }
  int amount() const { return bidBoxAmount(g_); }
  std::size_t shownMessages() const { return static_cast<ScriptedDialogs&>(*g_.dialogs).shown.size(); }
  void fail(const std::string& what)
  {
    if (fault_.empty()) fault_ = what;
  }
  void check()
  {
    if (!digitsOnly(box())) fail("the box holds '" + box() + "'");
    if (const std::string fault = consistencyFault(g_); !fault.empty()) fail(fault);
  }

  Game& g_;
  std::string fault_;
  std::optional<int> remembered_;
};

// Byte 0 picks the waiting game; byte 1 how many of the last bytes are events; the bytes
// between are the typed text.
inline std::string bidBoxTarget(std::span<const std::uint8_t> data)
{
  if (data.size() < 2) return {};
  const auto& games = gamesAwaitingABid();
  if (games.empty()) return "no autoplayed game ever waited for a bid";
  static const std::unique_ptr<Game> g = headlessGame();
  const WaitingGame& start = games[data[0] % games.size()];
  static_cast<GameRecord&>(*g) = start.record;
  g->board = start.board;
  handOverScriptedOutside(*g);  // a fresh record of what was shown

  const std::size_t eventCount = std::min<std::size_t>(data[1] % 16, data.size() - 2);
  const std::string text(data.begin() + 2, data.end() - static_cast<std::ptrdiff_t>(eventCount));
  BidBoxRun run(*g);
  run.type(text);
  for (const std::uint8_t event : data.last(eventCount)) {
    switch (event % 10) {
      case 0: run.step("bidUP", true); break;
      case 1: run.step("bidDOWN", false); break;
      case 2: run.step("BidUPUP", true); break;
      case 3: run.step("BidDOWNDOWN", false); break;
      case 4: run.step("key up", true); break;
      case 5: run.step("key down", false); break;
      case 6: run.otherKey(event); break;
      case 7: run.bid(); break;
      case 8: run.pass(); break;
      default: run.type(g->board.BidBox.caption + text); break;  // pasted once more at the end
    }
    if (!run.fault().empty()) return run.fault();
  }
  run.bid();
  return run.fault();
}

}  // namespace canvora::fuzz
