/*
 * Turns the output of one shared PCG32 generator into floats, integers and points. The other draws
 * reach it through NextUInt, so a result depends on the seed and on how many draws came before it.
 * Seeding again with the same value and repeating the calls repeats the results.
 */
#include "engine/core/Random.h"

namespace Engine {

namespace {
// PCG32: small, fast and the same sequence on every platform.
struct Pcg32 {
    uint64_t state = 0x853c49e6748fea9bULL;
    uint64_t increment = 0xda3e39cb94b95bdbULL;

    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    void Seed(uint64_t seed) {
        state = 0;
        // The increment must be odd for the generator to run through its full period.
        increment = (seed << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
};

Pcg32& Generator() {
    static Pcg32 generator;
    return generator;
}
} // namespace

void Random::InitState(uint64_t seed) {
    Generator().Seed(seed);
}

uint32_t Random::NextUInt() {
    return Generator().Next();
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so both 0 and 1 can come out.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    auto span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Scales 32 bits to the span by taking the high half of the product. For Range(0, 6), a draw
    // of 0x80000000 gives 3.
    auto offset = static_cast<int64_t>((static_cast<uint64_t>(NextUInt()) * span) >> 32);
    return static_cast<int>(min + offset);
}

Vector2 Random::InsideUnitCircle() {
    // Points outside the circle are drawn again, which keeps the spread even but makes the number
    // of draws vary.
    while (true) {
        Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) {
            return p;
        }
    }
}

Vector3 Random::OnUnitSphere() {
    while (true) {
        Vector3 p = InsideUnitSphere();
        // Points close to the centre are refused because their direction is too imprecise to
        // normalise.
        if (p.SqrMagnitude() > 1e-6f) {
            return p.Normalized();
        }
    }
}

} // namespace Engine
