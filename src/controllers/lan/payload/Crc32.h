#pragma once

#include <array>
#include <cstdint>
#include <span>

/// The reflected CRC-32, with any polynomial and seed.
class Crc32 {
public:
    using Bytes = std::span<const std::uint8_t>;
    using Digest = std::array<std::uint8_t, 4>;

    static constexpr std::uint32_t DefaultPolynomial = 0xEDB88320;
    static constexpr std::uint32_t DefaultSeed = 0xFFFFFFFF;

    explicit Crc32(std::uint32_t polynomial = DefaultPolynomial, std::uint32_t seed = DefaultSeed);

    /// Most significant byte first. Every call starts from the seed.
    Digest ComputeHash(Bytes buffer) const;

    static std::uint32_t Compute(Bytes buffer) { return Compute(DefaultSeed, buffer); }
    static std::uint32_t Compute(std::uint32_t seed, Bytes buffer) { return Compute(DefaultPolynomial, seed, buffer); }
    static std::uint32_t Compute(std::uint32_t polynomial, std::uint32_t seed, Bytes buffer);

private:
    std::uint32_t ValueOf(Bytes buffer) const;

    std::uint32_t seed;
    std::array<std::uint32_t, 256> table;
};
