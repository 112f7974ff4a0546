/*
 * Plays a player's gestures by sending a phone's messages and, for the wheel and the slider's
 * pull, running the lane between them so that the game sees them arrive over time. Letting go of
 * the slider, turning and jolting send one instant's messages and run no frames, which is left to
 * the caller.
 */
#include "Gestures.h"

namespace {

constexpr int kFramesPerReport = 2;
constexpr double kReportInterval = kFramesPerReport * TestWorld::kFrame;

// The delta is the turn since the last report, in degrees. The time is unscaled, so it goes on
// during a pause.
void ReportWheel(TrapLane& lane, const Holder& holder, bool pressed, double delta)
{
    holder.Send(53, {{"timestamp", Time::unscaledNow()}, {"pressed", pressed}, {"delta", delta}});
    lane.RunFrames(kFramesPerReport);
}

void ReportSlider(const Holder& holder, float compression, bool isFirst, bool isLast)
{
    holder.Send(
        54, {{"pressing", !isLast}, {"justPressed", isFirst}, {"justReleased", isLast}, {"compression", compression}});
}

}  // namespace

void Crank(TrapLane& lane, const Holder& holder, float degreesPerSecond, Duration duration)
{
    // At 30 reports a second, 360 degrees a second make 12 degrees a report.
    for (double time = 0; time < duration.count(); time += kReportInterval)
        ReportWheel(lane, holder, true, degreesPerSecond * kReportInterval);
}

void LetGoOfWheel(TrapLane& lane, const Holder& holder)
{
    // Several empty reports, because the wheel's rate is an average over recent ones and has to
    // fall to zero.
    for (int report = 0; report < 6; ++report)
        ReportWheel(lane, holder, false, 0);
}

void Pull(TrapLane& lane, const Holder& holder, float compression)
{
    constexpr int kReports = 5;
    // Six reports, from 0 to the full pull in fifths; only the first says that the slider was just
    // pressed.
    for (int report = 0; report <= kReports; ++report) {
        ReportSlider(holder, compression * (static_cast<float>(report) / kReports), report == 0, false);
        lane.RunFrames(kFramesPerReport);
    }
}

void LetGoOfSlider(const Holder& holder)
{
    ReportSlider(holder, 0, false, true);
}

void Turn(const Holder& holder, int direction)
{
    holder.Send(98, {{"direction", direction}});
    Jolt(holder);
}

void Jolt(const Holder& holder, float strength)
{
    holder.Send(99, {{"angularVelocityAverage", strength}});
}

void Interrupt(TrapLane& lane, const Holder& holder, Interruption how)
{
    constexpr int kTogglePause = 88;
    if (how == Interruption::Pause)
        lane.phone(0).Send(kTogglePause);
    else
        holder.phone.Leave();
    lane.RunFor(1s);
    // A pause must stop the clock, whereas a lost phone need not.
    EXPECT_TRUE(how == Interruption::LostPhone || Time::scale() == 0);

    if (how == Interruption::LostPhone) {
        holder.phone.Join();
        lane.RunFor(1s);
    }
    // The message toggles, so it is sent only while time stands still; otherwise it would pause a
    // running game.
    if (Time::scale() == 0)
        lane.phone(0).Send(kTogglePause);
    ASSERT_TRUE(lane.RunUntil([] { return Time::scale() > 0; }, 5s));
}
