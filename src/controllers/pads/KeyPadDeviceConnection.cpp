/*
 * Turns the buttons, triggers and sticks of one pad into control records. The methods for taps,
 * springs, wheels and balls get their controls from `ControlsOf`, which also says which hand works
 * each one; they read the joystick for that hand and call back at once. Springs and wheels keep
 * state by control index from one call to the next, while the button methods depend on the presses
 * and releases of the current frame.
 */
#include "controllers/pads/KeyPadDeviceConnection.h"

namespace {

constexpr float kTriggerSteps = 10;
constexpr float kStickThreshold = 0.3f;  // nearer the middle, its direction means little
constexpr float kMaxTurn = 30;           // degrees in a frame, and in the positive sense only
constexpr float kBallSpeed = 50;

bool IsPushed(Vec2 stick)
{
    return Distance(stick, Vec2()) > kStickThreshold;
}

float SignedTurn(Vec2 from, Vec2 to)
{
    // The cross product gives the sign: from (1, 0) to (0, 1) it is 1 and the turn is positive,
    // and the other way round it is -1 and the turn negative. Zero counts as positive.
    return Angle(from, to) * (from.x * to.y - from.y * to.x < 0 ? -1.0f : 1.0f);
}

template <class Record>
Record RecordFor(std::int16_t controlIndex)
{
    Record record;
    record.controlIndex = controlIndex;
    return record;
}

}  // namespace

KeyPadDeviceConnection::KeyPadDeviceConnection(int playerIndex, int deviceId, std::shared_ptr<Joystick> joystick,
                                               std::shared_ptr<Texture> profilePhoto)
    : joystick(std::move(joystick))
{
    this->playerIndex = playerIndex;
    id = deviceId;
    // Reads the member `joystick`, already set by the initialiser list. In this body the bare name
    // means the parameter, which has been moved from and is null.
    uid = connectionID();
    playerProfile.playerName = "Player " + std::to_string(playerIndex + 1);
    playerProfile.profilePhoto = std::move(profilePhoto);
}

void KeyPadDeviceConnection::ProcessTap(const OnRecord<MsgEvtTapChanged>& callback)
{
    for (const HeldControl control : ControlsOf(WidgetType::Tap)) {
        // Only the frame of the press yields a record; the release sends none.
        if (!WentDown(control.hand, InputAction::Tap_0, InputAction::Tap_1))
            continue;
        auto tap = RecordFor<MsgEvtTapChanged>(control.index);
        tap.justPressed = true;
        callback(tap);
    }
}

void KeyPadDeviceConnection::ProcessSpring(const OnRecord<MsgEvtSpringManipulated>& callback)
{
    for (const HeldControl control : ControlsOf(WidgetType::Slide)) {
        // An index seen for the first time gets a fresh stroke here.
        if (auto pull = strokes[control.index].Follow(TriggerOf(control.hand))) {
            pull->controlIndex = control.index;
            callback(*pull);
        }
    }
}

std::optional<MsgEvtSpringManipulated> KeyPadDeviceConnection::Stroke::Follow(float trigger)
{
    // Rounds down to tenths, so 0.47 becomes 0.4 and a tremor within one step sends nothing.
    const float level = Clamp01(std::floor(trigger * kTriggerSteps) / kTriggerSteps);
    if (Time::now() - lastRelease <= timeRange || level == lastSpringValue)
        return std::nullopt;

    // A trigger pulled to 0.5 and held there gives `justPressed` first. `lastSpringValue` is still
    // 0 at the next call, which therefore sees a rise again and sends a compression of 0.5; a
    // third call sends nothing.
    MsgEvtSpringManipulated record;
    record.pressing = level > lastSpringValue;
    record.justReleased = !record.pressing;
    // Any fall counts as a release, even from 0.8 to 0.7. The reset puts the level back to 0,
    // makes the next press a first one and starts the pause of `timeRange`.
    if (record.justReleased)
        *this = {.lastRelease = Time::now()};
    else if (std::exchange(ft, false))
        record.justPressed = true;  // at rest, as a finger lands on the widget; the level follows a frame later
    else
        record.compression = lastSpringValue = level;
    return record;
}

void KeyPadDeviceConnection::ProcessSpin(const OnRecord<MsgEvtWheelSpun>& callback)
{
    for (const HeldControl control : ControlsOf(WidgetType::Spin)) {
        const Vec2 stick = StickOf(control.hand);
        // Stored even when the stick is in the middle, so `before` is the position at the last
        // call. A new control starts from the middle, which does not count as pushed.
        const Vec2 before = std::exchange(lastVector[control.index], stick);
        const float turn = SignedTurn(before, stick);

        auto spin = RecordFor<MsgEvtWheelSpun>(control.index);
        spin.timestamp = static_cast<float>(Time::now());
        // Both positions must be pushed, as a direction from near the middle would give a
        // meaningless angle. A turn of +30 or more is sent as not pressed, with a delta of 0.
        spin.pressed = IsPushed(before) && IsPushed(stick) && turn < kMaxTurn;
        spin.delta = spin.pressed ? turn : 0;
        callback(spin);
    }
}

void KeyPadDeviceConnection::ProcessAcceleration(const OnRecord<MsgEvtAccelGyroTurned>& callback)
{
    if (!WentDown(Hand::Either, InputAction::Gyro_L, InputAction::Gyro_R))
        return;
    // Hands play no part here: every role with a tilt widget gets the same record.
    for (const PlayerGameRole& role : roles) {
        if (role.widgetType != WidgetType::Gyroscope && role.widgetType != WidgetType::AccelHorizon)
            continue;
        auto tilt = RecordFor<MsgEvtAccelGyroTurned>(role.controlIndex);
        // If both buttons go down in one frame, the right one decides.
        tilt.direction = joystick->IsButtonDown(InputAction::Gyro_R) ? -1 : 1;
        callback(tilt);
    }
}

void KeyPadDeviceConnection::ProcessAngularVelocity(const OnRecord<MsgEvtAccelGyroAngularVelocityChanged>& callback)
{
    for (const HeldControl control : ControlsOf(WidgetType::AccelBall)) {
        if (!WentDown(control.hand, InputAction::Elastic_L, InputAction::Elastic_R))
            continue;
        auto shake = RecordFor<MsgEvtAccelGyroAngularVelocityChanged>(control.index);
        // A button has no strength, so each press reports the same speed.
        shake.angularVelocityAverage = kBallSpeed;
        callback(shake);
    }
}

std::string KeyPadDeviceConnection::GetInputSide(int controlIndex) const
{
    // Without a split either hand works the control, and the answer is fixed.
    if (!isSplit())
        return "R";
    std::size_t own = 0;
    for (std::size_t i = 0; i < roles.size(); ++i)
        if (roles[i].controlIndex == controlIndex)
            own = i;
    // Compares with the next role, wrapping round at the end: for roles with controls 3 and 5,
    // control 3 meets 5 and gives "L", and 5 meets 3 and gives "R".
    return controlIndex < roles[(own + 1) % roles.size()].controlIndex ? "L" : "R";
}

std::vector<KeyPadDeviceConnection::HeldControl> KeyPadDeviceConnection::ControlsOf(WidgetType type) const
{
    std::vector<HeldControl> controls;
    // In a split the first match goes to the left hand and later ones to the right, so the order
    // of `roles` decides the hands.
    for (const PlayerGameRole& role : roles)
        if (role.widgetType == type)
            controls.push_back({role.controlIndex, !isSplit()         ? Hand::Either
                                                   : controls.empty() ? Hand::Left
                                                                      : Hand::Right});
    return controls;
}

void KeyPadDeviceConnection::ProcessPress(InputAction action, const OnPress& callback)
{
    // `shared_from_this` throws unless a `shared_ptr` already owns this object.
    if (joystick->IsButtonDown(action))
        callback(shared_from_this());
}

void KeyPadDeviceConnection::ProcessHold(InputAction action, const OnHold& callback)
{
    // Calls back only on a change, not in the frames between. A press and a release in the same
    // frame count as a press.
    if (joystick->IsButtonDown(action))
        callback(shared_from_this(), true);
    else if (joystick->IsButtonUp(action))
        callback(shared_from_this(), false);
}

bool KeyPadDeviceConnection::WentDown(Hand hand, InputAction left, InputAction right) const
{
    // Each hand leaves out the other's button, and `Either` accepts both.
    return (hand != Hand::Right && joystick->IsButtonDown(left)) ||
           (hand != Hand::Left && joystick->IsButtonDown(right));
}

float KeyPadDeviceConnection::TriggerOf(Hand hand) const
{
    // The harder pull wins, so one trigger is enough.
    if (hand == Hand::Either)
        return std::max(TriggerOf(Hand::Left), TriggerOf(Hand::Right));
    return joystick->GetAxis(hand == Hand::Left ? Axis::Trigger_L : Axis::Trigger_R);
}

Vec2 KeyPadDeviceConnection::StickOf(Hand hand) const
{
    // `GetAxis` documents right and up as -1. Turning round only the horizontal part makes right
    // and down positive, so that a clockwise turn is positive in `SignedTurn`.
    const Vec2 left{-joystick->GetAxis(Axis::Horizontal_L), joystick->GetAxis(Axis::Vertical_L)};
    // For `Either` the left stick has priority while it is pushed; otherwise the right one is
    // read.
    if (hand == Hand::Left || (hand == Hand::Either && IsPushed(left)))
        return left;
    return {-joystick->GetAxis(Axis::Horizontal_R), joystick->GetAxis(Axis::Vertical_R)};
}
