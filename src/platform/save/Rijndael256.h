#pragma once

#include <array>
#include <cstdint>

namespace Vantor::Criptography {

/// The Rijndael block function with a 256-bit block and key, which saves are enciphered with. AES is Rijndael with a
/// 128-bit block, so no cipher of OpenSSL can stand in for it.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr int kRounds = 14;

    std::array<Block, kRounds + 1> roundKeys{};
};

}  // namespace Vantor::Criptography
