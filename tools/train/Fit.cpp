/*
 * Fits the small network by minibatch Adam. `forward` computes the hidden activations and the
 * output. The inner `addGradient` backpropagates one example's weighted squared error into a
 * gradient laid out like `Net::p`. `fit` shuffles the examples every epoch, sums their gradients
 * per batch, takes the batch mean and makes one Adam step, clamping into the bounds after each
 * step when bounds are given. Scratch buffers are passed in so that `fit` reuses one `Forward` and
 * one delta vector across all examples.
 */
#include "Fit.h"

#include <algorithm>
#include <cmath>

#include "model/Random.h"

namespace canvora::train {
namespace {

// B^(-x/2) = exp(-c x) with c = ln(B) / 2.
const float C = static_cast<float>(std::log(2.71828183) / 2.0);

// 2 / (1 + e^(-C s)) - 1 lies in (-1, 1); its derivative in terms of the activation a is C · 0.5 ·
// (1 - a²), which `addGradient` uses.
float hiddenOf(float sum) { return 2.0f / (1.0f + std::exp(-C * sum)) - 1.0f; }
// Lies in (0, 1); its derivative in terms of the output o is C · o · (1 - o).
float outputOf(float sum) { return 1.0f / (1.0f + std::exp(-C * sum)); }

void clampInto(std::vector<float>& p, const Bounds& b)
{
  for (std::size_t k = 0; k < p.size(); ++k) p[k] = std::clamp(p[k], b.low[k], b.high[k]);
}

struct Forward {
  std::vector<float> act;
  float out = 0;
};

// Precondition: `x` holds `InputCount` scaled bytes. Input weights are stored row by row, with `H`
// consecutive weights per input. `f.act` is left holding the hidden activations that `addGradient`
// needs.
void forward(const Net& net, const std::int8_t* x, Forward& f)
{
  const int H = net.hidden;
  f.act.assign(static_cast<std::size_t>(H), 0.0f);
  float* s = f.act.data();
  const float* w = net.p.data();
  for (int j = 0; j < InputCount; ++j) {
    // A zero input adds nothing to any sum, so its row is skipped. Most cells are expected to be
    // zero.
    if (x[j] == 0) continue;
    const float xj = x[j] / InputScale;
    const float* row = w + j * H;
    for (int h = 0; h < H; ++h) s[h] += row[h] * xj;
  }
  const float* b1 = w + InputCount * H;
  const float* w2 = b1 + H;
  float z = 0;
  for (int h = 0; h < H; ++h) {
    // The bias is subtracted, as in the game. Because of this, a bias gradient is the negative of
    // the sum's gradient.
    s[h] = hiddenOf(s[h] - b1[h]);
    z += w2[h] * s[h];
  }
  f.out = outputOf(z - net.p.back());
}

// Adds the example's gradient to `grad` (laid out as the parameters), with `f` and `delta`
// as scratch; returns its weighted squared error.
double addGradient(const Net& net, const Example& e, std::vector<float>& grad, Forward& f, std::vector<float>& delta)
{
  const int H = net.hidden;
  const std::size_t P = net.p.size();
  float* gw1 = grad.data();
  float* gb1 = gw1 + InputCount * H;
  float* gw2 = gb1 + H;
  const float* w2 = net.p.data() + (InputCount + 1) * H;
  forward(net, e.inputs, f);
  const float err = f.out - e.target;
  // The derivative of weight · err² with respect to the output sum is 2 · weight · err · C · out ·
  // (1 - out). For example, out 0.5, target 0 and weight 1 give 2 · 0.5 · C · 0.25 = 0.25 C.
  const float dz = 2.0f * e.weight * err * C * f.out * (1.0f - f.out);
  // The output bias is subtracted from the sum, so it receives -dz.
  grad[P - 1] -= dz;
  for (int h = 0; h < H; ++h) {
    const float a = f.act[static_cast<std::size_t>(h)];
    gw2[h] += dz * a;
    // Every hidden unit's delta must be computed before the input loop below, which uses all `H`
    // of them.
    delta[static_cast<std::size_t>(h)] = dz * w2[h] * C * 0.5f * (1.0f - a * a);
    gb1[h] -= delta[static_cast<std::size_t>(h)];
  }
  for (int j = 0; j < InputCount; ++j) {
    if (e.inputs[j] == 0) continue;
    const float xj = e.inputs[j] / InputScale;
    float* row = gw1 + j * H;
    for (int h = 0; h < H; ++h) row[h] += delta[static_cast<std::size_t>(h)] * xj;
  }
  // Returns the loss, not the gradient; `fit` divides the summed losses by the summed weights.
  return static_cast<double>(e.weight) * err * err;
}

}  // namespace

// Allocates its own scratch on each call; `fit` avoids this by calling the inner overload.
double addGradient(const Net& net, const Example& example, std::vector<float>& grad)
{
  Forward f;
  std::vector<float> delta(static_cast<std::size_t>(net.hidden));
  return addGradient(net, example, grad, f, delta);
}

// The size is `InputCount` · H input weights, then H biases, H output weights and one output bias.
// With 95 inputs and 40 units this gives 97 · 40 + 1 = 3881 parameters.
Net::Net(int hiddenUnits) : hidden(hiddenUnits), p(static_cast<std::size_t>((InputCount + 2) * hiddenUnits + 1), 0.0f)
{
}

float Net::output(const std::int8_t* scaledInputs) const
{
  Forward f;
  forward(*this, scaledInputs, f);
  return f.out;
}

void initialise(Net& net, std::uint64_t seed, const Bounds* bounds)
{
  SeededRandom random(seed);
  const int H = net.hidden;
  for (int j = 0; j < InputCount; ++j)
    for (int h = 0; h < H; ++h) net.inputWeight(j, h) = static_cast<float>(0.2 * (random.next() - 0.5));
  for (int h = 0; h < H; ++h) {
    net.bias(h) = 0;
    net.outputWeight(h) = static_cast<float>(0.6 * (random.next() - 0.5));
  }
  net.outputBias() = 0;
  if (bounds) clampInto(net.p, *bounds);
}

// The Adam moments `m` and `v` start at zero on every call. Parameters carry over from `net`, but
// optimiser state does not. An empty example list, or zero epochs, returns 0.
double fit(Net& net, const std::vector<Example>& examples, const Bounds* bounds, const FitOptions& options)
{
  const int H = net.hidden;
  const std::size_t P = net.p.size();
  std::vector<float> grad(P), m(P, 0.0f), v(P, 0.0f);
  std::vector<std::size_t> order(examples.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  SeededRandom random(options.seed);
  Forward f;
  std::vector<float> delta(static_cast<std::size_t>(H));
  const float beta1 = 0.9f, beta2 = 0.999f;
  long step = 0;
  double lastLoss = 0;

  for (int epoch = 0; epoch < options.epochs; ++epoch) {
    // Fisher–Yates shuffle; the draw is used as a 1-based pick among the first k entries.
    for (std::size_t k = order.size(); k > 1; --k)
      std::swap(order[k - 1], order[static_cast<std::size_t>(randomDraw(random, static_cast<int>(k)) - 1)]);
    // The rate falls linearly to a tenth over the epochs, so the last ones settle.
    const float progress = static_cast<float>(epoch) / static_cast<float>(std::max(1, options.epochs - 1));
    // With 5 epochs the progress runs 0, 0.25, 0.5, 0.75, 1, giving rates of 1, 0.775, 0.55, 0.325
    // and 0.1 times `options.rate`. A single epoch keeps the full rate.
    const float rate = options.rate * (1.0f - 0.9f * progress);
    double lossSum = 0, weightSum = 0;
    for (std::size_t start = 0; start < order.size(); start += static_cast<std::size_t>(options.batch)) {
      const std::size_t end = std::min(order.size(), start + static_cast<std::size_t>(options.batch));
      std::fill(grad.begin(), grad.end(), 0.0f);
      for (std::size_t k = start; k < end; ++k) {
        const Example& e = examples[order[k]];
        lossSum += addGradient(net, e, grad, f, delta);
        weightSum += e.weight;
      }
      ++step;
      // The last batch may be short. Dividing by its actual size keeps the step a per-example
      // mean.
      const float scale = 1.0f / static_cast<float>(end - start);
      // Bias corrections for moments that started at zero; both tend to 1 as steps accumulate.
      const float c1 = 1.0f - std::pow(beta1, static_cast<float>(step));
      const float c2 = 1.0f - std::pow(beta2, static_cast<float>(step));
      for (std::size_t q = 0; q < P; ++q) {
        const float gq = grad[q] * scale;
        m[q] = beta1 * m[q] + (1 - beta1) * gq;
        v[q] = beta2 * v[q] + (1 - beta2) * gq * gq;
        net.p[q] -= rate * (m[q] / c1) / (std::sqrt(v[q] / c2) + 1e-7f);
      }
      // Clamping after every step keeps each parameter inside its range throughout, not only at
      // the end.
      if (bounds) clampInto(net.p, *bounds);
    }
    // The loss of each batch is measured before that batch's step is taken.
    lastLoss = weightSum > 0 ? lossSum / weightSum : 0;
  }
  return lastLoss;
}

}  // namespace canvora::train
