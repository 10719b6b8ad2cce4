/*
 * Fills and twists the 624-word state behind genrand_int32 and turns its 32-bit outputs into
 * integers, doubles and floats. Each way of seeding goes through init_genrand, which leaves mti at
 * N, so the next draw runs Regenerate. That rebuilds the state from `seed` and sets mti to 0 for
 * the 624 draws that follow. A number costs one draw, except in genrand_res53, which takes two, so
 * swapping one method for another can shift what later callers get.
 */
#include "game/dungeon/generator/csMersenneTwister.h"

#include <chrono>
#include <cmath>
#include <limits>

#include "game/dungeon/generator/IndexOutOfRangeException.h"

namespace {

// 2^-32 and 2^-53.
constexpr double kTwoPowMinus32 = 1.0 / 4294967296.0;
constexpr double kTwoPowMinus53 = 1.0 / 9007199254740992.0;

}  // namespace

void csMersenneTwister::Constructor() {
  Initialize();
}
void csMersenneTwister::Constructor(int32_t s) {
  Initialize(s);
}
void csMersenneTwister::Constructor(const std::vector<int32_t>& init) {
  Initialize(init);
}

void csMersenneTwister::Initialize() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The remainder keeps the milliseconds within the current second, so the seed lies between 0 and
  // 999.
  const auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000;
  init_genrand(static_cast<uint32_t>(millis));
}

void csMersenneTwister::Initialize(int32_t s) {
  // The cast wraps negative seeds: -1 becomes 4294967295.
  init_genrand(static_cast<uint32_t>(s));
}

void csMersenneTwister::Initialize(const std::vector<int32_t>& init) {
  std::vector<uint32_t> key(init.size());
  for (size_t i = 0; i < init.size(); ++i) key[i] = static_cast<uint32_t>(init[i]);
  init_by_array(key, static_cast<int32_t>(key.size()));
}

void csMersenneTwister::init_genrand(uint32_t s) {
  // Regenerate starts from this field, not from the words filled in below, so `seed` is what
  // carries a seeding over to the first draw.
  seed = s;
  mt[0] = s;
  for (int32_t i = 1; i < N; ++i) {
    mt[i] = 1812433253u * (mt[i - 1] ^ (mt[i - 1] >> 30)) + static_cast<uint32_t>(i);
  }
  mti = N;
}

void csMersenneTwister::init_by_array(const std::vector<uint32_t>& init_key, int32_t key_length) {
  auto key = [&](int32_t j) {
    if (j < 0 || static_cast<size_t>(j) >= init_key.size()) {
      throw IndexOutOfRangeException("Index was outside the bounds of the array.");
    }
    return init_key[static_cast<size_t>(j)];
  };
  init_genrand(19650218u);
  int32_t i = 1;
  int32_t j = 0;
  // Runs max(N, key_length) times, so a short key is reused from its start and a long one is read
  // to its end.
  for (int32_t k = (N > key_length ? N : key_length); k > 0; --k) {
    mt[i] =
        (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1664525u)) + key(j) + static_cast<uint32_t>(j);
    ++i;
    ++j;
    if (i >= N) {
      mt[0] = mt[N - 1];
      i = 1;
    }
    if (j >= key_length) j = 0;
  }
  for (int32_t k = N - 1; k > 0; --k) {
    mt[i] = (mt[i] ^ ((mt[i - 1] ^ (mt[i - 1] >> 30)) * 1566083941u)) - static_cast<uint32_t>(i);
    ++i;
    if (i >= N) {
      mt[0] = mt[N - 1];
      i = 1;
    }
  }
  mt[0] = 0x80000000u;
}

void csMersenneTwister::Regenerate() {
  // init_genrand stores its argument in `seed`, so the factor compounds: the first block comes
  // from seed * 100000, the second from that product times 100000, modulo 2^32.
  init_genrand(seed * 100000u);
  int32_t kk = 0;
  uint32_t y;
  // The twist works in place. Here kk runs from 0 to 226 and reads mt[kk + 397], a word not yet
  // twisted; the next loop reads mt[kk - 227], already twisted, so the ascending order matters.
  for (; kk < N - M; ++kk) {
    y = (mt[kk] & UPPER_MASK) | (mt[kk + 1] & LOWER_MASK);
    mt[kk] = mt[kk + M] ^ (y >> 1) ^ mag01[y & 1u];
  }
  for (; kk < N - 1; ++kk) {
    y = (mt[kk] & UPPER_MASK) | (mt[kk + 1] & LOWER_MASK);
    mt[kk] = mt[kk + (M - N)] ^ (y >> 1) ^ mag01[y & 1u];
  }
  // The last word pairs with mt[0], which has its new value by now.
  y = (mt[N - 1] & UPPER_MASK) | (mt[0] & LOWER_MASK);
  mt[N - 1] = mt[M - 1] ^ (y >> 1) ^ mag01[y & 1u];
  // Has to follow init_genrand, which set mti to N; otherwise the next draw would rebuild the
  // state again.
  mti = 0;
}

int32_t csMersenneTwister::genrand_int31() {
  // Dropping the lowest bit leaves 0 to MAX_RAND_INT, so the cast can't turn negative.
  return static_cast<int32_t>(genrand_int32() >> 1);
}
int32_t csMersenneTwister::Next() {
  return genrand_int31();
}
int32_t csMersenneTwister::Next(int32_t maxValue) {
  // The two-bound overload sorts its bounds, so a negative maxValue gives maxValue to 0.
  return Next(0, maxValue);
}

int64_t csMersenneTwister::FloorToInt64(double value) {
  const double floored = std::floor(value);
  // Written as a negation so that NaN also ends here. The limits lie just inside the int64 range,
  // which keeps the final cast defined.
  if (!(floored > -9.2e18)) return std::numeric_limits<int64_t>::min();
  if (!(floored < 9.2e18)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(floored);
}

// Every step of the formula rounds monotonically, so its result never falls as
// x grows, and a binary search finds where each value begins.
const std::array<uint32_t, 3>& csMersenneTwister::QuarterSteps() {
  // Computed once, on the first call. Output 1073741823 still gives 0 and 1073741824 is the first
  // to give 1, so steps[0] is 1073741824.
  static const std::array<uint32_t, 3> steps = [] {
    // Next(0, 3) of a given output, by the formula alone.
    const auto quarter = [](uint64_t x) {
      return std::floor(0.0 + (static_cast<double>(x) * kD1) * 4.0);
    };
    std::array<uint32_t, 3> found{};
    for (int32_t k = 1; k <= 3; ++k) {
      uint64_t low = 0;
      uint64_t high = 0xFFFFFFFFu;
      while (low < high) {
        // The midpoint rounds down, so low = mid + 1 and high = mid both shrink the range and the
        // loop ends with low on the first output that reaches k.
        const uint64_t mid = (low + high) / 2;
        if (quarter(mid) >= static_cast<double>(k)) {
          high = mid;
        } else {
          low = mid + 1;
        }
      }
      found[static_cast<size_t>(k - 1)] = static_cast<uint32_t>(low);
    }
    return found;
  }();
  return steps;
}

double csMersenneTwister::genrand_real1() {
  return static_cast<double>(genrand_int32()) * kD1;
}
double csMersenneTwister::genrand_real2() {
  return static_cast<double>(genrand_int32()) * kTwoPowMinus32;
}
double csMersenneTwister::genrand_real3() {
  // The added half keeps both ends out: the smallest result is 0.5 / 2^32, the largest 1 - 0.5 /
  // 2^32.
  return (static_cast<double>(genrand_int32()) + 0.5) * kTwoPowMinus32;
}
double csMersenneTwister::genrand_res53() {
  // Two separate statements fix the order of the draws: the first gives the upper 27 bits, the
  // second the lower 26. Multiplying by 2^26 makes room for the latter, and the result stays below
  // 1.
  const uint32_t a = genrand_int32() >> 5;
  const uint32_t b = genrand_int32() >> 6;
  return (static_cast<double>(a) * 67108864.0 + static_cast<double>(b)) * kTwoPowMinus53;
}
double csMersenneTwister::NextDouble() {
  return genrand_real2();
}
double csMersenneTwister::NextDouble(bool includeOne) {
  return includeOne ? genrand_real1() : genrand_real2();
}
double csMersenneTwister::NextDoublePositive() {
  return genrand_real3();
}
double csMersenneTwister::Next53BitRes() {
  return genrand_res53();
}
float csMersenneTwister::NextFloat() {
  return static_cast<float>(NextDouble());
}
float csMersenneTwister::NextFloat(bool includeOne) {
  return static_cast<float>(NextDouble(includeOne));
}
float csMersenneTwister::NextFloatPositive() {
  return static_cast<float>(NextDoublePositive());
}
