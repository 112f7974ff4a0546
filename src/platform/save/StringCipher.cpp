/*
 * Enciphers a text under a pass phrase and deciphers it again. The bytes inside the Base64 are a
 * 32-byte salt, a 32-byte IV and then the chained blocks, so Decrypt needs nothing but the pass
 * phrase. The layout, the iteration count and the key size are all part of the stored format:
 * changing one makes existing saves unreadable.
 */
#include "platform/save/StringCipher.h"

#include "platform/save/Base64.h"
#include "platform/save/Rijndael256.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace Vantor::Criptography::StringCipher {
namespace {

using Block = Rijndael256::Block;
constexpr std::size_t kBlockSize = Rijndael256::kBlockSize;

Block Generate256BitsOfRandomEntropy()
{
    Block bytes;
    if (RAND_bytes(bytes.data(), bytes.size()) != 1)
        throw std::runtime_error("there is no source of secure random numbers");
    return bytes;
}

Rijndael256 CipherFor(std::string_view passPhrase, const Block& salt)
{
    Block key;
    // Keysize / 8 is 32 bytes, which has to equal the size of the block that receives the key.
    if (PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), static_cast<int>(passPhrase.size()), salt.data(), salt.size(),
                               DerivationIterations, Keysize / 8, key.data()) != 1)
        throw std::runtime_error("the key could not be derived");
    return Rijndael256(key);
}

// The index must name a whole block, since a shorter piece would leave the rest of the result
// unset. Both callers work on whole multiples of the block size.
Block BlockAt(std::string_view bytes, std::size_t index)
{
    Block block;
    std::ranges::copy(bytes.substr(index * kBlockSize, kBlockSize), block.begin());
    return block;
}

void Append(std::string& bytes, const Block& block)
{
    bytes.append(block.begin(), block.end());
}

Block Xor(Block a, const Block& b)
{
    std::ranges::transform(a, b, a.begin(), std::bit_xor());
    return a;
}

std::string Padded(std::string_view text)
{
    // Ranges from 1 to 32, and each added byte holds that count. 45 bytes get 19 more, and 32
    // bytes get a full block, so there is always a count to read back.
    const std::size_t padding = kBlockSize - text.size() % kBlockSize;
    return std::string(text).append(padding, static_cast<char>(padding));
}

std::string Unpadded(std::string text)
{
    // Needs a text that is not empty, which the length check in Decrypt ensures.
    const std::size_t padding = static_cast<std::uint8_t>(text.back());
    if (padding == 0 || padding > kBlockSize || !text.ends_with(std::string(padding, text.back())))
        throw std::runtime_error("the padding is wrong");
    text.resize(text.size() - padding);
    return text;
}

}  // namespace

std::string Encrypt(std::string_view plainText, std::string_view passPhrase)
{
    // Deriving the key takes a thousand rounds of hashing, and the game saves during play: one salt, and so one key,
    // serves a pass phrase for the whole run, while each text still gets an IV of its own.
    struct Derived {
        std::string passPhrase;
        Block salt;
        std::optional<Rijndael256> cipher;
    };
    thread_local Derived derived;
    if (!derived.cipher || derived.passPhrase != passPhrase) {
        derived.salt = Generate256BitsOfRandomEntropy();
        derived.cipher = CipherFor(passPhrase, derived.salt);
        derived.passPhrase = passPhrase;
    }
    // The IV stands in for the block before the first, and is stored so that Decrypt can do the
    // same.
    Block previous = Generate256BitsOfRandomEntropy();
    std::string bytes;
    Append(bytes, derived.salt);
    Append(bytes, previous);

    const Rijndael256& cipher = *derived.cipher;
    const std::string padded = Padded(plainText);
    for (std::size_t i = 0; i < padded.size() / kBlockSize; ++i) {
        // Mixing in the previous enciphered block makes equal pieces of text come out different.
        previous = cipher.Encrypt(Xor(BlockAt(padded, i), previous));
        Append(bytes, previous);
    }
    return Base64::Encode(bytes);
}

std::string Decrypt(std::string_view cipherText, std::string_view passPhrase)
{
    constexpr std::size_t kFirstTextBlock = 2;  // after the salt and the IV
    const std::string bytes = Base64::Decode(cipherText);
    const std::size_t blocks = bytes.size() / kBlockSize;
    // Padding makes even an empty text one block long, so the least is three blocks, or 96 bytes.
    if (blocks <= kFirstTextBlock || bytes.size() % kBlockSize != 0)
        throw std::runtime_error("the enciphered text has a wrong length");

    // Uses the salt stored with the text, not the current run's, so saves from earlier runs can be
    // read.
    const Rijndael256 cipher = CipherFor(passPhrase, BlockAt(bytes, 0));
    std::string padded;
    for (std::size_t i = kFirstTextBlock; i < blocks; ++i)
        Append(padded, Xor(cipher.Decrypt(BlockAt(bytes, i)), BlockAt(bytes, i - 1)));
    return Unpadded(std::move(padded));
}

}  // namespace Vantor::Criptography::StringCipher
