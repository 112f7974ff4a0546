#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace phonelink {

/// Who is holding a phone.
struct Identity {
    std::string uid;
    std::string nickname;
};

/// Why a phone was turned away, as the word that the page is told.
struct Refusal {
    std::string_view reason;
};

/// A store of guesses that fills at a steady rate up to a limit.
struct GuessAllowance {
    double burst;
    double secondsPerGuess;

    /// The most wrong codes that it lets through in `seconds`, from a full start.
    double GuessesIn(double seconds) const { return burst + seconds / secondsPerGuess; }
};

/// Owns the join code and judges each phone's hello. The token goes no further than here.
///
/// Wrong codes are paid for out of one allowance that every address shares, so that no number of addresses can try
/// more codes than it lets through. An address that has never given a wrong code may also draw on a small reserve,
/// which addresses that have cannot touch: a phone that types the right code still gets in while others guess, once
/// each of their addresses has guessed wrong. A token that has been welcomed before is let back in whatever the
/// allowances hold.
class Doorman {
public:
    /// Codes are six digits.
    static constexpr int kCodeCount = 1'000'000;
    static constexpr GuessAllowance kShared{20, 4};
    static constexpr GuessAllowance kReserve{4, 10};

    Doorman();

    const std::string& code() const { return joinCode; }

    /// `hasRoom` tells whether the link can take one more phone; only a phone that was welcomed before can come
    /// back without it.
    std::variant<Identity, Refusal> Check(std::string_view hello, const std::string& address, bool hasRoom = true);
    void Advance(double seconds);

private:
    struct Guesser {
        int wrongGuesses = 0;
        double sinceLastGuess = 0;  // seconds
    };

    bool MustWait(const std::string& address) const;
    /// The allowance that would pay for a wrong code from `address`; null when none has a guess left.
    double* Allowance(const std::string& address);
    /// Marks an address that gave a wrong code, so that it no longer counts as new.
    Guesser& Remember(const std::string& address);

    std::string joinCode;
    std::map<std::string, Guesser> guessers;
    static constexpr std::size_t kRememberedPhones = 256;
    std::deque<std::string> welcomedUids;  // oldest first
    double shared = kShared.burst;
    double reserve = kReserve.burst;
};

}  // namespace phonelink
