/*
 * Enciphers and deciphers single 32-byte blocks, with lookup tables worked out at compile time.
 * The constructor expands the key into fifteen round keys, which Encrypt applies from first to
 * last and Decrypt from last to first. Decrypt runs the inverse of each step in the opposite
 * order, so a change to one step has to be matched on the other side.
 */
#include "platform/save/Rijndael256.h"

#include <algorithm>
#include <bit>

namespace Vantor::Criptography {
namespace {

using Block = Rijndael256::Block;
using Word = std::array<std::uint8_t, 4>;
using Table = std::array<std::uint8_t, 256>;

// A block is eight columns of four bytes, stored column by column.
constexpr int kColumns = 8;
constexpr int kRowShifts[] = {0, 1, 3, 4};
constexpr Word kMix = {2, 3, 1, 1};
// Undoes kMix. The first entry of the two matrices' product is 14*2 ^ 11*1 ^ 13*1 ^ 9*3 = 28 ^ 11
// ^ 13 ^ 27 = 1.
constexpr Word kUnmix = {14, 11, 13, 9};

/// In the field of 256 elements, modulo x^8 + x^4 + x^3 + x + 1.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b)
{
    std::uint8_t product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1)
            product ^= a;
        // Doubling drops the bit that leaves the byte and folds in 0x1B for it, so 0x80 times 2 is
        // 0x1B.
        a = static_cast<std::uint8_t>(a << 1 ^ (a & 0x80 ? 0x1B : 0));
    }
    return product;
}

constexpr Table MakeSubstitution()
{
    // Zero has no inverse and the loop never reaches it, so its entry is set here.
    Table table{0x63};
    // 3 generates the field and 0xF6 is its inverse, so the two powers are always each other's inverse.
    std::uint8_t x = 1, inverse = 1;
    // Runs once for each of the 255 non-zero elements, and tests at the end because x starts on
    // the value that stops it. For x = 1 the rotations combine to 0x1F, and 0x1F ^ 0x63 = 0x7C.
    do {
        table[x] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                   std::rotl(inverse, 4) ^ 0x63;
        x = Multiply(x, 3);
        inverse = Multiply(inverse, 0xF6);
    } while (x != 1);
    return table;
}

constexpr Table Inverted(const Table& table)
{
    Table inverse{};
    for (int i = 0; i < 256; ++i)
        inverse[table[i]] = static_cast<std::uint8_t>(i);
    return inverse;
}

constexpr Table kSubstitution = MakeSubstitution();
constexpr Table kInverseSubstitution = Inverted(kSubstitution);

void AddKey(Block& block, const Block& key)
{
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] ^= key[i];
}

void Substitute(auto& bytes, const Table& table)
{
    for (std::uint8_t& byte : bytes)
        byte = table[byte];
}

/// `direction` is 1 to the left, -1 to the right.
void ShiftRows(Block& block, int direction)
{
    const Block before = block;
    // Adding kColumns keeps the index from going negative: to the right, column 0 of row 3 reads
    // column (0 - 4 + 8) % 8 = 4.
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < 4; ++row)
            block[column * 4 + row] = before[(column + direction * kRowShifts[row] + kColumns) % kColumns * 4 + row];
}

/// The product of every byte with each of a mixing's four factors, so that a round looks them up rather than
/// multiplying bit by bit.
using Products = std::array<Table, 4>;

constexpr Products ProductsWith(const Word& factors)
{
    Products products{};
    for (std::size_t i = 0; i < factors.size(); ++i)
        for (int byte = 0; byte < 256; ++byte)
            products[i][static_cast<std::size_t>(byte)] = Multiply(static_cast<std::uint8_t>(byte), factors[i]);
    return products;
}

constexpr Products kMixProducts = ProductsWith(kMix);
constexpr Products kUnmixProducts = ProductsWith(kUnmix);

void MixColumns(Block& block, const Products& products)
{
    for (int column = 0; column < kColumns; ++column) {
        std::uint8_t* bytes = &block[static_cast<std::size_t>(column * 4)];
        // Each new byte depends on all four old ones, hence the copy. A column {1, 0, 0, 0} mixes
        // to {2, 1, 1, 3}.
        const Word before = {bytes[0], bytes[1], bytes[2], bytes[3]};
        for (int row = 0; row < 4; ++row)
            bytes[row] = products[0][before[row]] ^ products[1][before[(row + 1) % 4]] ^
                         products[2][before[(row + 2) % 4]] ^ products[3][before[(row + 3) % 4]];
    }
}

Block NextRoundKey(Block key, std::uint8_t roundConstant)
{
    // The last column of the previous key, rotated by one byte, seeds the first column of the new
    // one. After that, word holds the column just made.
    Word word = {key[29], key[30], key[31], key[28]};
    Substitute(word, kSubstitution);
    word[0] ^= roundConstant;
    for (int column = 0; column < kColumns; ++column) {
        // A 256-bit key gets a second substitution halfway, without rotation or constant.
        if (column == kColumns / 2)
            Substitute(word, kSubstitution);
        for (int row = 0; row < 4; ++row)
            word[row] = key[column * 4 + row] ^= word[row];
    }
    return key;
}

}  // namespace

Rijndael256::Rijndael256(const Block& key)
{
    roundKeys[0] = key;
    std::uint8_t roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        roundKeys[round] = NextRoundKey(roundKeys[round - 1], roundConstant);
        // Doubles in the field: 0x80 in round 8 is followed by 0x1B in round 9.
        roundConstant = Multiply(roundConstant, 2);
    }
}

Block Rijndael256::Encrypt(Block block) const
{
    AddKey(block, roundKeys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        Substitute(block, kSubstitution);
        ShiftRows(block, 1);
        if (round < kRounds)
            MixColumns(block, kMixProducts);
        AddKey(block, roundKeys[round]);
    }
    return block;
}

Block Rijndael256::Decrypt(Block block) const
{
    for (int round = kRounds; round >= 1; --round) {
        AddKey(block, roundKeys[round]);
        if (round < kRounds)
            MixColumns(block, kUnmixProducts);
        ShiftRows(block, -1);
        Substitute(block, kInverseSubstitution);
    }
    AddKey(block, roundKeys[0]);
    return block;
}

}  // namespace Vantor::Criptography
