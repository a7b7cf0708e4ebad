/*
 * Implements the script's set command with a fixed table that maps each writable field name to its
 * index ranges and to an accessor returning a reference to the cell. setCommand looks up the name,
 * reads one bounded index per range and then the value, and writes only after every argument has
 * been read.
 */
#include "SetField.h"

#include <array>
#include <string>
#include <vector>

namespace canvora::cli {
namespace {

struct IndexRange {
  std::string_view noun;  // e.g. "index", "round index"
  int lo, hi;
};

using Indices = std::array<int, 2>;

struct Field {
  std::string_view name;
  std::vector<IndexRange> indices;
  // cell receives the indices already checked against indices, in the same order; the unused
  // entries of Indices stay 0.
  Int& (*cell)(GameRecord&, const Indices&);
};

// These are the script's names: HumanBid writes amountKeptOnPass. ArtValue's round index starts at
// 0, while every other index starts at 1.
const std::array<Field, 15> Fields = {{
    {"CardLoc", {{"index", 1, CardCount}}, [](GameRecord& r, const Indices& i) -> Int& { return r.CardLoc[i[0]]; }},
    {"Money", {{"index", 1, SeatCount}}, [](GameRecord& r, const Indices& i) -> Int& { return r.Money[i[0]]; }},
    {"Round", {}, [](GameRecord& r, const Indices&) -> Int& { return r.Round; }},
    {"CurSeller", {}, [](GameRecord& r, const Indices&) -> Int& { return r.CurSeller; }},
    {"GameState", {}, [](GameRecord& r, const Indices&) -> Int& { return r.GameState; }},
    {"AucCard", {}, [](GameRecord& r, const Indices&) -> Int& { return r.AucCard; }},
    {"SecondCard", {}, [](GameRecord& r, const Indices&) -> Int& { return r.SecondCard; }},
    {"ArtValue",
     {{"artist index", 1, ArtistCount}, {"round index", 0, RoundCount}},
     [](GameRecord& r, const Indices& i) -> Int& { return r.ArtValue[i[0]][i[1]]; }},
    {"Bids", {{"index", 1, SeatCount}}, [](GameRecord& r, const Indices& i) -> Int& { return r.Bids[i[0]]; }},
    {"MinBid", {}, [](GameRecord& r, const Indices&) -> Int& { return r.MinBid; }},
    {"MaxBid", {}, [](GameRecord& r, const Indices&) -> Int& { return r.MaxBid; }},
    {"HumanBid", {}, [](GameRecord& r, const Indices&) -> Int& { return r.amountKeptOnPass; }},
    {"HighBidder", {}, [](GameRecord& r, const Indices&) -> Int& { return r.HighBidder; }},
    {"ParamSet", {{"index", 1, SeatCount}}, [](GameRecord& r, const Indices& i) -> Int& { return r.ParamSet[i[0]]; }},
    {"ParamRow", {{"index", 1, SeatCount}}, [](GameRecord& r, const Indices& i) -> Int& { return r.ParamRow[i[0]]; }},
}};

const Field& field(std::string_view name)
{
  for (const Field& f : Fields)
    if (f.name == name) return f;
  throw ScriptError("unknown field '" + std::string(name) + "'");
}

}  // namespace

void setCommand(GameRecord& r, Args& args)
{
  const Field& f = field(args.word("field name"));
  const std::string name(f.name);
  Indices at{};
  for (std::size_t k = 0; k < f.indices.size(); ++k) {
    const IndexRange& range = f.indices[k];
    // Error labels join the field and the noun, e.g. "ArtValue round index".
    at[k] = static_cast<int>(args.whole(name + " " + std::string(range.noun), range.lo, range.hi));
  }
  const Int value = static_cast<Int>(args.whole(name + " value", IntMin, IntMax));
  args.finish("set");
  // The write comes last, after finish, so a command with a bad or extra argument leaves the
  // record as it was.
  f.cell(r, at) = value;
}

}  // namespace canvora::cli
