#include "ai/AnswerMemo.h"

#include <cstring>
#include <memory>

namespace canvora {
namespace {

constexpr std::size_t Slots = 32;  // a power of two

struct Kept {
  bool used = false;
  NetworkQuestion question;
  std::array<float, NetworkCellCount> cells{};  // networkCells 1..NetworkCellCount
};

std::uint64_t wordAt(const NetworkQuestion& q, std::size_t k)
{
  std::uint64_t word;
  std::memcpy(&word, reinterpret_cast<const char*>(&q) + k * sizeof word, sizeof word);
  return word;
}

std::size_t slotOf(const NetworkQuestion& q)
{
  // Four independent lanes, so the multiplications overlap rather than wait on each other;
  // a collision costs only a kept answer, as the question is compared in full.
  constexpr std::size_t words = sizeof q / sizeof(std::uint64_t);
  constexpr std::uint64_t M = 0xFF51AFD7ED558CCDull;
  std::uint64_t a = 0x9E3779B97F4A7C15ull, b = 0xC2B2AE3D27D4EB4Full, c = 0x165667B19E3779F9ull,
                d = 0x85EBCA77C2B2AE63ull;
  std::size_t k = 0;
  for (; k + 4 <= words; k += 4) {
    a = (a ^ wordAt(q, k)) * M;
    b = (b ^ wordAt(q, k + 1)) * M;
    c = (c ^ wordAt(q, k + 2)) * M;
    d = (d ^ wordAt(q, k + 3)) * M;
  }
  for (; k < words; ++k) a = (a ^ wordAt(q, k)) * M;
  const std::uint64_t h = (a ^ (b >> 17) ^ (c >> 31) ^ (d >> 43)) * 0xC4CEB9FE1A85EC53ull;
  return static_cast<std::size_t>(h >> 59) & (Slots - 1);
}

std::array<Kept, Slots>& keptAnswers()
{
  // Made on a thread's first question, not with every thread: a block this size in static
  // thread storage is written into the stack of each thread the process starts (Qt's, the
  // file writer's), though only the thread that plays ever asks.
  thread_local std::unique_ptr<std::array<Kept, Slots>> kept;
  if (!kept) kept = std::make_unique<std::array<Kept, Slots>>();
  return *kept;
}

}  // namespace

NetworkQuestion questionOf(const GameRecord& r, std::uint64_t weights, int player, int zartist, LotSize lot,
                           int Auctioneer)
{
  NetworkQuestion q;
  q.weights = weights;
  q.cardLoc = r.CardLoc;
  for (int a = 1; a <= ArtistCount; ++a)
    for (int round = 1; round <= RoundCount; ++round)
      q.artValue[(a - 1) * RoundCount + round - 1] = r.ArtValue[a][round];
  q.round = r.Round;
  q.player = player;
  q.zartist = zartist;
  q.doubleLot = lot == LotSize::Double;
  q.auctioneer = Auctioneer;
  return q;
}

bool recallAnswer(const NetworkQuestion& q, float* cells)
{
  const Kept& k = keptAnswers()[slotOf(q)];
  if (!k.used || std::memcmp(&k.question, &q, sizeof q) != 0) return false;
  std::memcpy(cells, k.cells.data(), sizeof k.cells);
  return true;
}

void keepAnswer(const NetworkQuestion& q, const float* cells)
{
  Kept& k = keptAnswers()[slotOf(q)];
  k.used = true;
  k.question = q;
  std::memcpy(k.cells.data(), cells, sizeof k.cells);
}

}  // namespace canvora
