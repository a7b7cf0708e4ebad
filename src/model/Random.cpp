#include "model/Random.h"

namespace canvora {

std::uint64_t splitMix64(std::uint64_t z)
{
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double SeededRandom::next() { return static_cast<double>(splitMix64(state_ += 0x9E3779B97F4A7C15ull) >> 32) * 0x1p-32; }

int randomDraw(Random& random, int k)
{
  const double r = random.next();
  // With r within 2^-53 of 1 the product can round up to k; no draw may name k + 1.
  const int draw = static_cast<int>(k * r + 1);
  return draw > k ? k : draw;
}

}  // namespace canvora
