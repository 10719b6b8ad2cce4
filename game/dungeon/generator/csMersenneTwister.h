#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// A 32-bit Mersenne Twister (MT19937) whose state is rebuilt from its stored seed
// times 100000 before every twist, so a given seed yields the same stream of
// blocks of 624 numbers on every platform. Map generation depends on this exact
// stream, so none of the arithmetic below may change.
class csMersenneTwister {
 public:
  static constexpr int32_t N = 624;
  static constexpr int32_t M = 397;
  static constexpr uint32_t MATRIX_A = 0x9908B0DFu;
  static constexpr uint32_t UPPER_MASK = 0x80000000u;
  static constexpr uint32_t LOWER_MASK = 0x7FFFFFFFu;
  static constexpr int32_t MAX_RAND_INT = 0x7FFFFFFF;

  static int32_t MaxRandomInt() { return MAX_RAND_INT; }

  // An unseeded generator (mti = N + 1); the first draw seeds it from `seed`, 0.
  csMersenneTwister() = default;

  // Re-seeding initialisers of an existing object.
  void Constructor();
  void Constructor(int32_t seed);
  void Constructor(const std::vector<int32_t>& init);
  void Initialize();
  void Initialize(int32_t seed);
  void Initialize(const std::vector<int32_t>& init);

  void init_genrand(uint32_t s);
  // Throws IndexOutOfRangeException when `key_length` reaches past the key
  // (an empty key included), after having written part of the state.
  void init_by_array(const std::vector<uint32_t>& init_key, int32_t key_length);

  uint32_t genrand_int32() {
    if (mti >= N) Regenerate();
    uint32_t y = mt[static_cast<size_t>(mti++)];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9D2C5680u;
    y ^= (y << 15) & 0xEFC60000u;
    y ^= y >> 18;
    return y;
  }
  int32_t genrand_int31();
  int32_t Next();
  int32_t Next(int32_t maxValue);
  // A whole number from the smaller to the larger bound, both included; one draw.
  int32_t Next(int32_t minValue, int32_t maxValue) {
    const int32_t lo = minValue < maxValue ? minValue : maxValue;
    const int32_t hi = minValue < maxValue ? maxValue : minValue;
    if (lo == 0 && hi == 3) {
      // The maze's direction draw, by far the most frequent: the same result
      // read off the output's place among the steps of the formula below.
      const uint32_t x = genrand_int32();
      const std::array<uint32_t, 3>& steps = QuarterSteps();
      return static_cast<int32_t>(x >= steps[0]) + static_cast<int32_t>(x >= steps[1]) +
             static_cast<int32_t>(x >= steps[2]);
    }
    const double u = static_cast<double>(genrand_int32()) * kD1;
    // The span is 32-bit and wraps for spans wider than int32 allows.
    const auto span =
        static_cast<int32_t>(static_cast<uint32_t>(hi) - static_cast<uint32_t>(lo) + 1u);
    const double product = u * static_cast<double>(span);
    const double sum = static_cast<double>(lo) + product;
    // Truncation is the floor for the non-negative sums that almost every call
    // has, and much quicker.
    const int64_t r =
        sum >= 0.0 && sum < 2147483648.0 ? static_cast<int64_t>(sum) : FloorToInt64(sum);
    // A wrapped span can push r outside [lo, hi]; keep the promised range.
    if (r < lo) return lo;
    if (r > hi) return hi;
    return static_cast<int32_t>(r);
  }

  double genrand_real1();
  double genrand_real2();
  double genrand_real3();
  double genrand_res53();
  double NextDouble();
  double NextDouble(bool includeOne);
  double NextDoublePositive();
  double Next53BitRes();
  float NextFloat();
  float NextFloat(bool includeOne);
  float NextFloatPositive();

  uint32_t seed = 0;
  std::array<uint32_t, 2> mag01{0u, MATRIX_A};
  std::array<uint32_t, N> mt{};
  int32_t mti = N + 1;

 private:
  // 1 / (2^32 - 1): maps the largest output to exactly 1.
  static constexpr double kD1 = 1.0 / 4294967295.0;

  // Rebuilds the state from seed * 100000, then twists it.
  void Regenerate();
  // floor(value) limited to the int64 range.
  static int64_t FloorToInt64(double value);
  // The smallest outputs for which Next(0, 3) gives 1, 2 and 3.
  static const std::array<uint32_t, 3>& QuarterSteps();
};
