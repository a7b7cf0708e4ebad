#pragma once
// The game's own random generator, so that a seed replays the same game on every
// compiler and platform. Tests substitute a scripted sequence.

#include <cstdint>
#include <optional>

namespace canvora {

class Random {
public:
  virtual ~Random() = default;
  // Uniform in [0, 1).
  virtual double next() = 0;
  // Restarts the sequence; a scripted sequence has nothing to restart.
  virtual void seed(std::uint64_t) {}
  // Where the sequence stands, so that seed(state) goes on from there; none for a
  // scripted sequence, which cannot be kept.
  virtual std::optional<std::uint64_t> state() const { return std::nullopt; }
};

// SplitMix64's output step: a well-mixed 64-bit number from any 64-bit number.
std::uint64_t splitMix64(std::uint64_t z);

// SplitMix64 reduced to 32 bits: k * r + 1 is then exact in double precision for any k the
// game draws from, so a draw never reaches k + 1.
class SeededRandom final : public Random {
public:
  explicit SeededRandom(std::uint64_t seed = 0) : state_(seed) {}
  void seed(std::uint64_t seed) override { state_ = seed; }
  std::optional<std::uint64_t> state() const override { return state_; }
  double next() override;

private:
  std::uint64_t state_;
};

// A whole number from 1 to k with equal chance: the whole part of k * r + 1.
int randomDraw(Random& random, int k);

}  // namespace canvora
