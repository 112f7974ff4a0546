#pragma once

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

/// Owns the join code and judges each phone's hello. The token goes no further than here.
class Doorman {
public:
    Doorman();

    const std::string& code() const { return joinCode; }

    std::variant<Identity, Refusal> Check(std::string_view hello, const std::string& address);
    void Advance(double seconds);

private:
    struct Guesser {
        int wrongGuesses = 0;
        double sinceLastGuess = 0;  // seconds
    };

    bool MustWait(const std::string& address) const;

    std::string joinCode;
    std::map<std::string, Guesser> guessers;
};

}  // namespace phonelink
