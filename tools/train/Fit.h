#pragma once
// A 95-H-1 network of the game's shape fitted by minibatch gradient descent (Adam), with the
// game's activations: hidden 2 / (1 + B^(-x/2)) - 1, output 1 / (1 + B^(-x/2)), B = 2.71828183,
// biases subtracted. Bounds keep every parameter in a range or fixed at a value.

#include <cstdint>
#include <vector>

#include "SelfPlay.h"

namespace canvora::train {

// Parameters in one vector: input weights [input j][unit h], hidden biases, hidden-to-output
// weights, the output bias.
struct Net {
  int hidden = 40;
  std::vector<float> p;

  explicit Net(int hiddenUnits = 40);
  float& inputWeight(int j, int h) { return p[static_cast<std::size_t>(j * hidden + h)]; }
  float& bias(int h) { return p[static_cast<std::size_t>(InputCount * hidden + h)]; }
  float& outputWeight(int h) { return p[static_cast<std::size_t>((InputCount + 1) * hidden + h)]; }
  float& outputBias() { return p.back(); }
  float output(const std::int8_t* scaledInputs) const;
};

struct Bounds {
  std::vector<float> low, high;  // a fixed parameter has low == high
};

struct Example {
  const std::int8_t* inputs;
  float target;  // the wanted output, 0..1
  float weight;
};

struct FitOptions {
  int epochs = 12;
  int batch = 256;
  float rate = 0.002f;
  std::uint64_t seed = 1;
};

// Small random weights drawn from `seed`, then moved inside `bounds` where given.
void initialise(Net& net, std::uint64_t seed, const Bounds* bounds);
// Adds to `grad` (laid out as Net::p) the gradient of the example's weighted squared error,
// weight x (output - target)^2; returns that error.
double addGradient(const Net& net, const Example& example, std::vector<float>& grad);
// Returns the mean weighted squared error of the last epoch.
double fit(Net& net, const std::vector<Example>& examples, const Bounds* bounds, const FitOptions& options);

}  // namespace canvora::train
