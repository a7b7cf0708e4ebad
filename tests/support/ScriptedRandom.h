#pragma once
// A random source that plays back given values, then repeats the last one.

#include <vector>

#include "model/Random.h"

namespace canvora::fixture {

class ScriptedRandom final : public Random {
public:
  explicit ScriptedRandom(std::vector<double> values) : values_(std::move(values)) {}
  double next() override
  {
    ++calls;
    if (values_.empty()) return 0.0;
    const double value = values_[position_];
    if (position_ + 1 < values_.size()) ++position_;
    return value;
  }
  int calls = 0;

private:
  std::vector<double> values_;
  std::size_t position_ = 0;
};

}  // namespace canvora::fixture
