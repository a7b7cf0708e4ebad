// The trainer's arithmetic: the game's activations, the gradient it descends and the bounds
// it keeps.

#include "Fit.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

using namespace canvora;
using namespace canvora::train;

namespace {

using Inputs = std::array<std::int8_t, InputCount>;

// Inputs as the trainer keeps them, six times their value; the rest 0.
Inputs inputs(std::initializer_list<std::pair<int, double>> values)
{
  Inputs x{};
  for (auto [j, value] : values) x[static_cast<std::size_t>(j)] = static_cast<std::int8_t>(value * InputScale);
  return x;
}

// Three hidden units, every parameter of either sign.
Net smallNet()
{
  Net net(3);
  initialise(net, 7, nullptr);
  for (int h = 0; h < 3; ++h) {
    net.bias(h) = 0.3f * static_cast<float>(h - 1);
    net.outputWeight(h) *= 4;  // so the hidden layer's derivatives are not lost under the output's
  }
  net.outputBias() = -0.4f;
  return net;
}

double error(const Net& net, const std::vector<Example>& examples)
{
  double sum = 0;
  for (const Example& e : examples) {
    const double err = static_cast<double>(net.output(e.inputs)) - e.target;
    sum += e.weight * err * err;
  }
  return sum;
}

}  // namespace

TEST(Fit, TheGamesActivationsWorkedByHand)
{
  Net net(2);
  const Inputs none{};
  EXPECT_EQ(net.output(none.data()), 0.5f) << "every parameter 0";
  net.outputBias() = 2;  // biases are subtracted: 1 / (1 + B^(2 / 2))
  EXPECT_NEAR(net.output(none.data()), 1 / (1 + 2.71828183), 1e-7);
  // Input 4 at 1 with weight 4 into unit 0: 2 / (1 + B^-2) - 1 = tanh 1 = 0.76159416; out
  // through weight 2 less the bias 0.5: 1 / (1 + B^(-(2 tanh 1 - 0.5) / 2)) = 0.62518011.
  net.inputWeight(4, 0) = 4;
  net.outputWeight(0) = 2;
  net.outputBias() = 0.5f;
  const Inputs one = inputs({{4, 1.0}});
  EXPECT_NEAR(net.output(one.data()), 0.62518011, 1e-6);
  net.bias(0) = 4;  // the hidden sum 4 - 4 = 0 leaves unit 0 at 0
  EXPECT_NEAR(net.output(one.data()), 1 / (1 + std::exp(0.25)), 1e-6);
}

// Central differences of the reported error, parameter by parameter, against the summed
// gradient of two examples: every input weight from an input that is 0 has none at all.
TEST(Fit, TheGradientIsTheErrorsDerivative)
{
  Net net = smallNet();
  const Inputs a = inputs({{0, 1.0}, {17, -0.5}, {94, 2.0}}), b = inputs({{17, 1.5}, {40, -1.0}});
  const std::vector<Example> examples = {{a.data(), 0.9f, 1.0f}, {b.data(), 0.1f, 2.5f}};

  std::vector<float> grad(net.p.size(), 0.0f);
  double reported = 0;
  for (const Example& e : examples) reported += addGradient(net, e, grad);
  EXPECT_NEAR(reported, error(net, examples), 1e-6);

  constexpr float Step = 1e-2f;
  int moved = 0;
  for (std::size_t q = 0; q < net.p.size(); ++q) {
    const float kept = net.p[q];
    net.p[q] = kept + Step;
    const double up = error(net, examples);
    net.p[q] = kept - Step;
    const double down = error(net, examples);
    net.p[q] = kept;
    const double slope = (up - down) / (2.0 * Step);
    EXPECT_NEAR(grad[q], slope, 2e-4 + 1e-2 * std::fabs(slope)) << "parameter " << q;
    moved += grad[q] != 0;
  }
  // Inputs 0, 17, 40 and 94 into three units, the three biases, the three output weights
  // and the output bias.
  EXPECT_EQ(moved, 4 * 3 + 3 + 3 + 1);
}

// A fixed parameter stays at its value and every other within its range, whatever the
// descent would do with them.
TEST(Fit, TheBoundsHoldThroughTheDescent)
{
  Net net = smallNet();
  Bounds bounds{std::vector<float>(net.p.size(), -0.05f), std::vector<float>(net.p.size(), 0.05f)};
  const std::size_t fixedWeight = static_cast<std::size_t>(17 * net.hidden + 1);
  bounds.low[fixedWeight] = bounds.high[fixedWeight] = 0.75f;
  bounds.low.back() = bounds.high.back() = -1.25f;
  initialise(net, 3, &bounds);
  EXPECT_EQ(net.p[fixedWeight], 0.75f);

  const Inputs a = inputs({{0, 1.0}, {17, -0.5}}), b = inputs({{17, 1.5}, {40, -1.0}});
  std::vector<Example> examples;
  for (int k = 0; k < 20; ++k) examples.push_back({k % 2 ? a.data() : b.data(), k % 2 ? 1.0f : 0.0f, 1.0f});
  fit(net, examples, &bounds, {.epochs = 5, .batch = 4, .rate = 0.5f, .seed = 2});
  EXPECT_EQ(net.p[fixedWeight], 0.75f);
  EXPECT_EQ(net.outputBias(), -1.25f);
  for (std::size_t q = 0; q < net.p.size(); ++q)
    if (q != fixedWeight && q + 1 != net.p.size()) {
      EXPECT_GE(net.p[q], -0.05f) << "parameter " << q;
      EXPECT_LE(net.p[q], 0.05f) << "parameter " << q;
    }
}
