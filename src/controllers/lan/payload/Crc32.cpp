/*
 * Computes a CRC-32 a byte at a time from a table of 256 entries. The constructor picks or builds
 * the table, and ValueOf does the work behind both the digest and the static calls. Hashing
 * changes no member, so one object serves any number of buffers.
 */
#include "controllers/lan/payload/Crc32.h"

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable(std::uint32_t polynomial)
{
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t entry = i;
        // Works off the eight bits of one byte in advance, lowest first, so that ValueOf needs a
        // single lookup per byte.
        for (int bit = 0; bit < 8; ++bit)
            entry = entry & 1 ? entry >> 1 ^ polynomial : entry >> 1;
        table[i] = entry;
    }
    return table;
}

constexpr auto kDefaultTable = MakeTable(Crc32::DefaultPolynomial);

}  // namespace

Crc32::Crc32(std::uint32_t polynomial, std::uint32_t seed)
    : seed(seed), table(polynomial == DefaultPolynomial ? kDefaultTable : MakeTable(polynomial))
{}

Crc32::Digest Crc32::ComputeHash(Bytes buffer) const
{
    const std::uint32_t value = ValueOf(buffer);
    Digest digest;
    for (std::size_t i = 0; i < digest.size(); ++i)
        digest[i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
    return digest;
}

std::uint32_t Crc32::Compute(std::uint32_t polynomial, std::uint32_t seed, Bytes buffer)
{
    return Crc32(polynomial, seed).ValueOf(buffer);
}

std::uint32_t Crc32::ValueOf(Bytes buffer) const
{
    std::uint32_t hash = seed;
    for (const std::uint8_t byte : buffer)
        hash = hash >> 8 ^ table[(hash ^ byte) & 0xFF];
    // The final inversion applies to empty input too: with the default seed it yields 0.
    return ~hash;
}
