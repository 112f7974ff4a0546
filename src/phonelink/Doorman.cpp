#include "phonelink/Doorman.h"

#include "phonelink/Frame.h"
#include "phonelink/Nickname.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <span>

namespace phonelink {
namespace {

constexpr std::size_t kTokenDigits = 32;
constexpr std::size_t kUidBytes = 16;
constexpr int kFreeGuesses = 5;
constexpr double kLongestWaitSeconds = 30;
constexpr std::size_t kMaxGuessers = 10'000;

// Not the engine's random stream, which a seed makes predictable.
std::string RandomCode()
{
    std::random_device source;
    return fmt::format("{:06}", std::uniform_int_distribution(0, Doorman::kCodeCount - 1)(source));
}

bool IsToken(std::string_view text)
{
    return text.size() == kTokenDigits && text.find_first_not_of("0123456789abcdefABCDEF") == text.npos;
}

std::string UidOf(std::string_view token)
{
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(token.data()), token.size(), digest.data());
    std::string uid;
    for (const unsigned char byte : std::span(digest).first(kUidBytes))
        uid += fmt::format("{:02x}", byte);
    return uid;
}

}  // namespace

Doorman::Doorman() : joinCode(RandomCode()) {}

std::variant<Identity, Refusal> Doorman::Check(std::string_view hello, const std::string& address, bool hasRoom)
{
    const Json frame = ParseFrame(hello);
    const auto code = FindText(frame, "hello", "code");
    const auto token = FindText(frame, "hello", "token");
    if (!code || !token || !IsToken(*token))
        return Refusal{"hello"};
    std::string uid = UidOf(*token);
    const bool isWelcomedBefore = std::ranges::find(welcomedUids, uid) != welcomedUids.end();
    if (!isWelcomedBefore) {
        if (!hasRoom)
            return Refusal{"busy"};
        // Even the right code has to wait, or the answer would still tell a guesser when to stop.
        if (!MayLook(address))
            return Refusal{"slow"};
    }
    if (*code != joinCode) {
        PayForWrongCode(address);
        return Refusal{"code"};
    }
    if (!isWelcomedBefore) {
        if (welcomedUids.size() == kRememberedPhones)
            welcomedUids.pop_front();
        welcomedUids.push_back(uid);
    }
    return Identity{std::move(uid), CleanNickname(FindText(frame, "hello", "name").value_or(""))};
}

void Doorman::Advance(double seconds)
{
    shared = std::min(kShared.burst, shared + seconds / kShared.secondsPerGuess);
    for (auto& [address, guesser] : guessers)
        guesser.sinceLastGuess += seconds;
}

bool Doorman::MayLook(const std::string& address) const
{
    if (guessers.contains(address))
        return !MustWait(address) && shared >= 1;
    return shared >= 1 || firstLooksLeft > 0;
}

bool Doorman::MustWait(const std::string& address) const
{
    const Guesser& guesser = guessers.at(address);
    if (guesser.wrongGuesses < kFreeGuesses)
        return false;
    return guesser.sinceLastGuess < std::min(kLongestWaitSeconds, std::exp2(guesser.wrongGuesses - kFreeGuesses));
}

void Doorman::PayForWrongCode(const std::string& address)
{
    if (shared >= 1)
        --shared;
    else if (firstLooksLeft > 0)
        --firstLooksLeft;
    // An address that has guessed wrong stays known for the whole party, or it could come back as new. Only a flood
    // of more addresses than the first looks allow makes room, by forgetting the quietest, which gains it nothing
    // once those looks are spent.
    if (guessers.size() >= kMaxGuessers && !guessers.contains(address))
        guessers.erase(std::ranges::max_element(guessers, {}, [](const auto& entry) {
                           return entry.second.sinceLastGuess;
                       })->first);
    Guesser& guesser = guessers[address];
    ++guesser.wrongGuesses;
    guesser.sinceLastGuess = 0;
}

}  // namespace phonelink
