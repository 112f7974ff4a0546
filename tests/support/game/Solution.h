#pragma once

#include "support/game/TestParty.h"

#include <list>
#include <map>
#include <set>

/// Plays a level's solution (docs/levels.md has the format) through the party's phones, sending what the page's widgets
/// would. It lives in the level's scene, and ends with it.
class Solution final : public Component {
public:
    /// A touch that a player did not mean, on one control, so many seconds into play. Its player puts the trap back
    /// as soon as it will move again, a moment later.
    struct Stray {
        int control;
        float at;
    };

    struct Handicap {
        /// Seconds from a player's decision to its arrival at the host.
        float lag = 0;
        /// Only the phone that holds this control lags; without it, every phone does.
        std::optional<int> lateControl;
        /// Nobody touches this control.
        std::optional<int> idleControl;
        std::vector<Stray> strays;
    };

    /// Starts the solution of the level that is in play.
    static Solution& Play(TestParty& party, Handicap handicap);

    void OnFrame() override;

    /// Starts a stray touch on that control at once, as one of the handicap's starts at its moment.
    void SlipNow(int control);

    /// Raised with the trap's object whenever a player works it.
    Event<const SceneObject&> onTrapWorked;

private:
    struct Letter {
        double arrival;
        Holder holder;
        int id;
        Json members;
        bool isStray = false;
        /// A tap that its player makes on seeing the trap otherwise than wanted, which leaves it as wanted.
        bool isSeen = false;
    };

    Routine RunSteps(DataNode steps);
    Routine RunStep(DataNode step);
    Routine Tap(DataNode step);
    Routine Spin(DataNode step);
    Routine Pull(DataNode step);
    Routine Slip(Stray stray);
    /// A condition of the file, read the first time it is asked, since a step may ask it every frame for a minute.
    struct Condition {
        enum class Kind { All, Either, Near, Clear };

        explicit Condition(DataNode source) : node(std::move(source)) {}

        DataNode node;
        bool isRead = false;
        Kind kind = Kind::Near;
        std::vector<Condition> parts;  // of all or either
        DataNode place;                // an object's name, or a point
        std::optional<Vec3> point;
        float within = 0;
        std::optional<Vec3> heading;
        int count = 1;
        DataNode who;
    };

    bool Holds(Condition& condition) const;
    void ReadCondition(Condition& condition) const;
    int CountNear(const Condition& condition) const;
    SceneObject& Find(const DataNode& name) const;
    /// It was found before, and nothing of that name is there now.
    bool IsGone(const DataNode& name) const;
    void Begin(const DataNode& trap) { onTrapWorked(Find(trap)); }
    void Send(const DataNode& trap, int id, Json members, bool isSeen = false);
    void Send(const Holder& holder, int id, Json members, bool isStray = false, bool isSeen = false);
    /// Keeps count of the taps that leave a control otherwise than its player meant.
    void Deliver(const Letter& letter);
    float LagOf(const Holder& holder) const;

    TestParty* party = nullptr;
    Handicap handicap;
    std::list<Letter> inFlight;
    mutable std::vector<std::pair<std::string, Ref<SceneObject>>> found;  // by the names that the steps give
    std::vector<std::pair<std::string, Ref<Trap>>> traps;                 // the same for the traps worked
    /// By control: the taps that stray touches and their putting back made, with those of the solution that the trap
    /// refused meanwhile. An odd count leaves the trap the other way round from what the solution expects.
    std::map<int, int> offBy;
    std::set<int> slipping;
    /// The names of the objects that the solution has watched.
    mutable std::set<std::string> met;
};
