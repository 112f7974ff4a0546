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
/// more codes than it lets through. Beyond it, the first code from each address that has not given one before is
/// looked at whatever the allowance holds, for the first `kFirstLooks` such addresses of the party: a phone that types
/// the right code gets in at once while others guess, unless it has guessed wrong itself, and a guesser gains one
/// code for each address that it brings. A token that has been welcomed before is let back in whatever the
/// allowances hold.
class Doorman {
public:
    /// Codes are six digits.
    static constexpr int kCodeCount = 1'000'000;
    static constexpr GuessAllowance kShared{20, 4};
    /// More addresses than a home network holds; they are never given back.
    static constexpr int kFirstLooks = 2'000;

    Doorman();

    const std::string& code() const { return joinCode; }

    /// `hasRoom` tells whether the link can take one more phone; only a phone that was welcomed before can come
    /// back without it.
    std::variant<Identity, Refusal> Check(std::string_view hello, const std::string& address, bool hasRoom);
    void Advance(double seconds);

private:
    struct Guesser {
        int wrongGuesses = 0;
        double sinceLastGuess = 0;  // seconds
    };

    /// Whether the code of a hello from `address` may be looked at now.
    bool MayLook(const std::string& address) const;
    bool MustWait(const std::string& address) const;
    /// Pays for a wrong code from `address`, out of the shared allowance if it has one, else out of the first looks.
    void PayForWrongCode(const std::string& address);

    std::string joinCode;
    std::map<std::string, Guesser> guessers;  // addresses that have given a wrong code, the 10,000 latest
    static constexpr std::size_t kRememberedPhones = 256;
    std::deque<std::string> welcomedUids;  // oldest first
    double shared = kShared.burst;
    int firstLooksLeft = kFirstLooks;
};

}  // namespace phonelink
