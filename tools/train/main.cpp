// Learns the four weight sets of the bidding network by self-play and writes them as the
// shipped tables Text1.txt .. Text4.txt. The first generation from the random tables, and
// the second, trained on from it (tools/train/reproduce.sh checks both):
//   canvora-train --seed 1 --out data/generation1
//   canvora-train --seed 2 --start data/generation1 --opponents data/generation1 --ladder on
//                 --margin 0.9 --caution 0.8,0,0,0 --out data/tables
//
// How: the seats play whole games; every question put to the network (a seat's limit for a
// lot on offer, the card evaluator's sale estimate) is kept with its 95 inputs and labelled
// with what a painting of that artist paid at the end of the round (its artist's running
// total when valued, else 0). The label is noise around the worth the seat should expect, so
// first a value network learns that expectation as a share of TopValue; the expectation, times
// a margin (a seat that pays the full worth gains nothing and only feeds the seller), is then
// turned into the output that the game's limit formula maps back onto it, and the network of
// the game's shape and ranges is fitted to those outputs. The new weights play the next
// games, and so on for a few iterations.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

#include "Fit.h"
#include "GamesInParallel.h"
#include "OptionReader.h"
#include "SelfPlay.h"
#include "WeightSets.h"
#include "ai/Network.h"
#include "model/RuleNumbers.h"

namespace canvora::train {
namespace {

struct Options {
  std::uint64_t seed = 1;
  std::string out;
  std::string baseline = "data/baseline";
  long games = 1000;
  int iterations = 3;
  int epochs = 5;
  double margin = 0.75;
  std::string margins;  // by round, "X1,X2,X3,X4"; overrides margin
  std::string caution;  // by round, "K1,K2,K3,K4": spreads of the worth taken off it; none by default
  int threads = cli::allCores();
  std::string start;           // tables to train on from instead of fresh weights
  std::string opponents;       // a set the computer seats meet in a mix of seats
  std::string ladder = "off";  // "on": seat 4 played in turn by every player of the ladder
};

// A number for each round from "X1,X2,X3,X4", or `otherwise` in every round for an empty text.
std::optional<std::array<double, RoundCount + 1>> byRound(const std::string& text, double otherwise)
{
  std::array<double, RoundCount + 1> m;
  m.fill(otherwise);
  if (text.empty()) return m;
  std::istringstream list(text);
  std::string item;
  for (int round = 1; round <= RoundCount; ++round) {
    if (!std::getline(list, item, ',')) return std::nullopt;
    try {
      m[static_cast<std::size_t>(round)] = std::stod(item);
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (std::getline(list, item, ',')) return std::nullopt;
  return m;
}

// Outputs half a hundredth either side of the knee.
constexpr float JustBelowKnee = (2 * OutputKneeHundredths - 1) / 200.0f;
constexpr float JustAboveKnee = (2 * OutputKneeHundredths + 1) / 200.0f;

// The output that the limit formula turns into `value` per painting. Between the two pieces
// of the formula (in rounds after the first) no output gives the value; the nearer end wins.
float outputFor(double value, int top)
{
  const double knee = OutputKnee<double> * top;
  const double above = top - FirstPlacePayout + FirstPlacePayoutAtKnee;
  if (value <= knee) return static_cast<float>(std::max(0.0, value / top));
  if (value >= above) return static_cast<float>(std::min(1.0, (value - (top - FirstPlacePayout)) / FirstPlacePayout));
  return value - knee < above - value ? JustBelowKnee : JustAboveKnee;
}

Bounds boundsOf(int round)
{
  Net shape;
  Bounds b{std::vector<float>(shape.p.size()), std::vector<float>(shape.p.size())};
  auto set = [&](std::size_t at, int number) {
    const Range r = rangeOf(round, number);
    const auto fixed = fixedValue(round, number);
    b.low[at] = static_cast<float>(fixed ? *fixed : r.low);
    b.high[at] = static_cast<float>(fixed ? *fixed : r.high);
  };
  const int H = HiddenCount;
  for (int h = 0; h < H; ++h) {
    for (int j = 0; j < InputCount; ++j) set(static_cast<std::size_t>(j * H + h), weightNumber(j + 1, FirstHidden + h));
    set(static_cast<std::size_t>(InputCount * H + h), weightNumber(0, FirstHidden + h));
    set(static_cast<std::size_t>((InputCount + 1) * H + h), weightNumber(FirstHidden + h, NetworkCellCount));
  }
  set(shape.p.size() - 1, weightNumber(0, NetworkCellCount));
  return b;
}

std::vector<double> weightsOf(Net& net, int round)
{
  std::vector<double> w(WeightCount + 1, 0.0);
  for (int h = 0; h < HiddenCount; ++h) {
    for (int j = 0; j < InputCount; ++j)
      w[static_cast<std::size_t>(weightNumber(j + 1, FirstHidden + h))] = net.inputWeight(j, h);
    w[static_cast<std::size_t>(weightNumber(0, FirstHidden + h))] = net.bias(h);
    w[static_cast<std::size_t>(weightNumber(FirstHidden + h, NetworkCellCount))] = net.outputWeight(h);
  }
  w[static_cast<std::size_t>(weightNumber(0, NetworkCellCount))] = net.outputBias();
  for (int i = 1; i <= WeightCount; ++i)
    if (const auto fixed = fixedValue(round, i)) w[static_cast<std::size_t>(i)] = *fixed;
  return w;
}

// The inverse of weightsOf: a game network holding the weights of a table.
void loadNet(Net& net, const std::vector<double>& w)
{
  for (int h = 0; h < HiddenCount; ++h) {
    for (int j = 0; j < InputCount; ++j)
      net.inputWeight(j, h) = static_cast<float>(w[static_cast<std::size_t>(weightNumber(j + 1, FirstHidden + h))]);
    net.bias(h) = static_cast<float>(w[static_cast<std::size_t>(weightNumber(0, FirstHidden + h))]);
    net.outputWeight(h) =
        static_cast<float>(w[static_cast<std::size_t>(weightNumber(FirstHidden + h, NetworkCellCount))]);
  }
  net.outputBias() = static_cast<float>(w[static_cast<std::size_t>(weightNumber(0, NetworkCellCount))]);
}

struct RoundModels {
  Net value{40};
  Net square{40};  // the expected square of the worth, for its spread
  Net game{40};
};

// A cautious seat bids on the worth less `caution` times its spread, so that it buys less
// where the round's end is still open, where most paintings bought above their payout are.
void trainRound(int round, const std::vector<Situation>& data, RoundModels& models, const Options& o, double margin,
                double caution, int iteration, const WeightSets* start)
{
  const Bounds bounds = boundsOf(round);
  const std::uint64_t seed = o.seed * 1000 + static_cast<std::uint64_t>(iteration * 10 + round);
  if (iteration == 0) {
    initialise(models.value, seed, nullptr);
    if (start)
      loadNet(models.game, (*start)[static_cast<std::size_t>(round)]);
    else
      initialise(models.game, seed + 500, &bounds);
  }
  std::vector<const Situation*> mine;
  for (const Situation& s : data)
    if (s.round == round) mine.push_back(&s);

  std::vector<Example> worth;
  worth.reserve(mine.size());
  for (const Situation* s : mine)
    worth.push_back({s->inputs.data(), static_cast<float>(s->payout) / static_cast<float>(s->topValue), 1.0f});
  FitOptions fo;
  fo.epochs = o.epochs;
  fo.seed = seed + 1;
  const double valueLoss = fit(models.value, worth, nullptr, fo);
  if (caution > 0) {
    if (iteration == 0) initialise(models.square, seed + 700, nullptr);
    for (Example& e : worth) e.target *= e.target;
    fo.seed = seed + 3;
    fit(models.square, worth, nullptr, fo);
  }

  std::vector<Example> wanted;
  wanted.reserve(mine.size());
  for (const Situation* s : mine) {
    // In single precision as the value network gives it, so the first generation reproduces.
    const float share = models.value.output(s->inputs.data());
    double expected = share * s->topValue;
    if (caution > 0) {
      const double square = models.square.output(s->inputs.data());
      const double spread = std::sqrt(std::max(0.0, square - static_cast<double>(share) * share));
      expected = std::max(0.0, expected - caution * spread * s->topValue);
    }
    const float N = outputFor(margin * expected, s->topValue);
    // Weighted by the money an error in N costs on its piece of the formula.
    const float slope =
        N <= OutputKnee<float> ? static_cast<float>(s->topValue) / static_cast<float>(FirstPlacePayout) : 1.0f;
    wanted.push_back({s->inputs.data(), N, slope * (s->bidding ? 1.0f : 0.5f)});
  }
  fo.seed = seed + 2;
  const double gameLoss = fit(models.game, wanted, &bounds, fo);
  std::cerr << "  round " << round << ": " << mine.size() << " situations, value loss " << valueLoss << ", output loss "
            << gameLoss << '\n';
}

cli::OptionReader options(Options& o)
{
  cli::OptionReader reader("canvora-train",
                           "Learns the four weight sets by self-play and writes Text1.txt .. Text4.txt.");
  reader.seed("--seed", "seed of the self-play games and of the fits (1)", o.seed)
      .text("--out", "DIR", "folder the trained tables are written to", o.out)
      .required()
      .text("--baseline", "DIR", "tables the first games are played with (data/baseline)", o.baseline)
      .whole("--games", "N", "games per iteration (1000)", 1, 100'000'000, o.games)
      .whole("--iterations", "N", "rounds of playing and fitting (3)", 1, 1000, o.iterations)
      .whole("--epochs", "N", "passes over the situations per fit (5)", 1, 100'000, o.epochs)
      .real("--margin", "X", "share of the expected worth a seat bids up to (0.75)", 0, 10, o.margin)
      .text("--margins", "X1,X2,X3,X4", "the margin of each round, instead of --margin", o.margins)
      .text("--caution", "K1,K2,K3,K4", "spreads of the worth taken off it before the margin, by round (0)", o.caution)
      .whole("--threads", "N", "threads playing and fitting; the tables are the same for any (all cores)", 1, 256,
             o.threads)
      .text("--start", "DIR", "tables to train on from, instead of fresh weights; they play the first games", o.start)
      .text("--opponents", "DIR", "tables some computer seats play with, in every mix of seats", o.opponents)
      .text("--ladder", "on|off", "seat 4 played in turn by the autopilot, passive, random and value (off)", o.ladder);
  return reader;
}

}  // namespace
}  // namespace canvora::train

int main(int argc, char** argv)
{
  using namespace canvora;
  using namespace canvora::train;
  Options o;
  if (const auto exit = cli::readOptions(options(o), "canvora-train", argc, argv, 1, std::cout, std::cerr))
    return *exit;
  const auto margins = byRound(o.margins, o.margin);
  const auto caution = byRound(o.caution, 0.0);
  if (!margins || !caution || (o.ladder != "on" && o.ladder != "off")) {
    std::cerr << "canvora-train: --margins and --caution take four numbers X1,X2,X3,X4, --ladder on or off\n";
    return 2;
  }
  const auto baseline = readTables(o.baseline);
  if (!baseline) {
    std::cerr << "no baseline tables in " << o.baseline << " (canvora-weightgen --seed 1 --out " << o.baseline << ")\n";
    return 1;
  }
  std::optional<WeightSets> start, opponents;
  for (auto [path, sets] : {std::pair{&o.start, &start}, std::pair{&o.opponents, &opponents}}) {
    if (path->empty()) continue;
    *sets = readTables(*path);
    if (!*sets) {
      std::cerr << "no full tables in " << *path << '\n';
      return 1;
    }
  }
  const auto started = std::chrono::steady_clock::now();
  auto playing = std::make_unique<NetworkWeights>();
  layOut(start ? *start : *baseline, *playing);
  auto opponentSet = std::make_unique<NetworkWeights>();
  if (opponents) layOut(*opponents, *opponentSet);
  std::array<RoundModels, RoundCount + 1> models;
  WeightSets trained;
  for (int it = 0; it < o.iterations; ++it) {
    SelfPlayOptions play;
    play.games = o.games;
    play.firstSeed = o.seed * 100'000'000ull + static_cast<std::uint64_t>(it) * 1'000'000ull + 1;
    play.threads = o.threads;
    play.opponents = opponents ? opponentSet.get() : nullptr;
    play.ladder = o.ladder == "on";
    const std::vector<Situation> data = playAndCollect(*playing, play);
    std::cerr << "iteration " << it + 1 << ": " << o.games << " games, " << data.size() << " situations\n";

    std::vector<std::thread> workers;
    for (int t = 0; t < o.threads; ++t)
      workers.emplace_back([&, t] {
        for (int round = 1 + t; round <= RoundCount; round += o.threads)
          trainRound(round, data, models[round], o, (*margins)[static_cast<std::size_t>(round)],
                     (*caution)[static_cast<std::size_t>(round)], it, start ? &*start : nullptr);
      });
    for (auto& w : workers) w.join();

    for (int round = 1; round <= RoundCount; ++round) trained[round] = weightsOf(models[round].game, round);
    trained = asShipped(trained);
    layOut(trained, *playing);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cerr << "  " << seconds << " s so far\n";
  }
  if (!writeTables(o.out, trained)) {
    std::cerr << "could not write the tables to " << o.out << '\n';
    return 1;
  }
  return 0;
}
