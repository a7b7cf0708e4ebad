#include "ai/FastActivation.h"

#include <bit>
#include <cstring>
#include <iterator>

#include "ai/Network.h"

namespace canvora {
namespace {

// The power B^y, B = 2.71828183 as a double, is e^(y + y * LnBaseExcess): ln B exceeds 1 by
// so little that y times the excess is good to the last bit of the reduced argument below,
// and y itself (half a float) stays exact, so no product with ln B is rounded.
constexpr double LnBaseExcess = 0x1.37a60d89d5386p-31;  // ln B - 1, from 60 decimal digits
constexpr double Log2e = 0x1.71547652b82fep0;
// ln 2 in two parts; the first has trailing zeros so that n times it is exact for any n here.
constexpr double Ln2Hi = 0x1.62e42fee00000p-1;
constexpr double Ln2Lo = 0x1.a39ef35793c76p-33;
// Added and taken away again, rounds to a whole number and leaves it in the low bits.
constexpr double Shifter = 0x1.8p52;

// e^r on |r| <= ln 2 / 2 by its Taylor series to degree 11: the terms left out come to under
// 2^-47 of the result, and Horner's rule adds a few roundings of 2^-53.
constexpr int Degree = 11;
static_assert(Degree % 2 == 1);
constexpr double Taylor[] = {1.0,       1.0,        1.0 / 2,     1.0 / 6,      1.0 / 24,      1.0 / 120,
                             1.0 / 720, 1.0 / 5040, 1.0 / 40320, 1.0 / 362880, 1.0 / 3628800, 1.0 / 39916800};
static_assert(std::size(Taylor) == Degree + 1);

// Error bounds, with some room to spare. The fast power is within 1.1 * 2^-47 of B^y
// (relative), and within 2^-52 where |y| <= 1/8, since the terms left out are nothing there
// and only the two last additions to about 1 round; the library's power is within one unit
// in the last place (2^-52); 1 + p and the division add 2^-53 each on both sides. So the two
// quotients q differ by less than q * 1.3 * 2^-47, taken as q * 2^-46 (q * 5 * 2^-52 for small
// sums, taken as q * 2^-49), and the hidden activations 2q - 1 by twice that, plus the last
// rounding of both (2^-54 each) where |2q - 1| >= 1/2; it is exact elsewhere.
constexpr double OutputBound = 0x1p-46;
constexpr double OutputBoundSmall = 0x1p-49;
constexpr double HiddenBound = 0x1p-45;
constexpr double HiddenBoundSmall = 0x1p-48;
constexpr double HiddenLastRounding = 0x1p-52;  // times |2q - 1|
constexpr double SmallSum = 0.25;
template <int W>
struct Lanes;
template <>
struct Lanes<2> {
  using D = double __attribute__((vector_size(16)));
  using I = long long __attribute__((vector_size(16)));
  using F = float __attribute__((vector_size(8)));
  using B = int __attribute__((vector_size(8)));
};
template <>
struct Lanes<4> {
  using D = double __attribute__((vector_size(32)));
  using I = long long __attribute__((vector_size(32)));
  using F = float __attribute__((vector_size(16)));
  using B = int __attribute__((vector_size(16)));
};
template <>
struct Lanes<8> {
  using D = double __attribute__((vector_size(64)));
  using I = long long __attribute__((vector_size(64)));
  using F = float __attribute__((vector_size(32)));
  using B = int __attribute__((vector_size(32)));
};

// B^y for |y| <= 250, into p.
template <int W>
[[gnu::always_inline]] inline void power(const typename Lanes<W>::D& y, typename Lanes<W>::D& p)
{
  using D = typename Lanes<W>::D;
  using I = typename Lanes<W>::I;
  const D shifted = y * Log2e + Shifter;
  const D n = shifted - Shifter;
  const D r = ((y - n * Ln2Hi) - n * Ln2Lo) + y * LnBaseExcess;
  // Horner's rule in r^2 over pairs of terms: half as long a chain of roundings to wait for.
  const D r2 = r * r;
  D poly = Taylor[Degree - 1] + r * Taylor[Degree];
#pragma GCC unroll 8
  for (int k = Degree - 3; k >= 0; k -= 2) poly = (Taylor[k] + r * Taylor[k + 1]) + r2 * poly;
  const I exponent = (__builtin_bit_cast(I, shifted) - std::bit_cast<long long>(Shifter)) << 52;
  p = __builtin_bit_cast(D, __builtin_bit_cast(I, poly) + exponent);
}

// N vectors of W sums in, their activations out; ok[k] is all ones where the float is certain
// to be the written formula's. The vectors go through every step together, so that the
// processor always has independent work while one waits for its division or polynomial.
// (Vectors go by reference or memory: these helpers are always inlined, and the kernels that
// use them are built for wider registers than the rest.)
template <int W, int N, bool Hidden>
[[gnu::always_inline]] inline void activate(const float* in, float* out, int* ok)
{
  using D = typename Lanes<W>::D;
  using F = typename Lanes<W>::F;
  using B = typename Lanes<W>::B;
  D x[N], v[N], bound[N];
#pragma GCC unroll 8
  for (int k = 0; k < N; ++k) {
    F sums;
    std::memcpy(&sums, in + k * W, sizeof sums);
    x[k] = __builtin_convertvector(sums, D);
    const D top = D{} + 500.0, bottom = D{} - 500.0;
    x[k] = x[k] > top ? top : x[k];
    x[k] = x[k] < bottom ? bottom : x[k];
  }
#pragma GCC unroll 8
  for (int k = 0; k < N; ++k) {
    D p;
    power<W>(x[k] * -0.5, p);  // -x / 2, exactly
    const D q = 1.0 / (1.0 + p);
    // (Each comparison goes straight into its selection: kept apart, or combined, they went
    // lane by lane.)
    const D length = x[k] < 0 ? -x[k] : x[k];
    if constexpr (Hidden) {
      v[k] = 2.0 * q - 1.0;
      const D size = v[k] < 0 ? -v[k] : v[k];
      bound[k] = q * (length <= SmallSum ? D{} + HiddenBoundSmall : D{} + HiddenBound) + size * HiddenLastRounding;
    } else {
      v[k] = q;
      bound[k] = q * (length <= SmallSum ? D{} + OutputBoundSmall : D{} + OutputBound);
    }
  }
  // Every number from v - bound to v + bound rounds to the same float, so v and the written
  // formula's double do: rounding keeps the order. Bit patterns compared, so that -0 and +0
  // count as different.
#pragma GCC unroll 8
  for (int k = 0; k < N; ++k) {
    const F low = __builtin_convertvector(v[k] - bound[k], F);
    const F high = __builtin_convertvector(v[k] + bound[k], F);
    const auto good = __builtin_bit_cast(B, low) == __builtin_bit_cast(B, high);
    static_assert(sizeof good == W * sizeof(int));
    std::memcpy(out + k * W, &low, sizeof low);
    std::memcpy(ok + k * W, &good, sizeof good);
  }
}

using HiddenKernel = void (*)(const float*, float*, int*);

template <int W>
[[gnu::always_inline]] inline void hiddenSideBySide(const float* sums, float* out, int* ok)
{
  static_assert(HiddenCount % W == 0);
  activate<W, HiddenCount / W, true>(sums, out, ok);
}

// Two doubles at a time: SSE2, which every x86-64 has, or whatever the target offers.
void hidden2(const float* sums, float* out, int* ok) { hiddenSideBySide<2>(sums, out, ok); }

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
[[gnu::target("avx")]] void hidden4(const float* sums, float* out, int* ok) { hiddenSideBySide<4>(sums, out, ok); }
[[gnu::target("avx512f")]] void hidden8(const float* sums, float* out, int* ok) { hiddenSideBySide<8>(sums, out, ok); }

HiddenKernel pickHiddenKernel()
{
  __builtin_cpu_init();
  if (__builtin_cpu_supports("avx512f")) return hidden8;
  if (__builtin_cpu_supports("avx")) return hidden4;
  return hidden2;
}
#else
HiddenKernel pickHiddenKernel() { return hidden2; }
#endif

}  // namespace

int hiddenActivations(const float* sums, float* out)
{
  static const HiddenKernel kernel = pickHiddenKernel();
  alignas(64) int ok[HiddenCount];
  kernel(sums, out, ok);
  int fellBack = 0;
  for (int h = 0; h < HiddenCount; ++h)
    if (!ok[h]) {
      out[h] = hiddenActivation(clampSum(sums[h]));
      ++fellBack;
    }
  return fellBack;
}

float fastOutputActivation(float sum, bool* fellBack)
{
  const float in[2] = {sum, sum};
  float out[2];
  alignas(16) int ok[2];
  activate<2, 1, false>(in, out, ok);
  if (fellBack) *fellBack = !ok[0];
  return ok[0] ? out[0] : outputActivation(clampSum(sum));
}

}  // namespace canvora
