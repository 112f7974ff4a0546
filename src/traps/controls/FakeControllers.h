#pragma once

#include "engine/input/KeyCode.h"
#include "engine/scene/Component.h"

class PlayerControl;

// Keyboard stand-ins for a phone's widgets. Each removes its object as the level begins, so that one left in a level
// by mistake never takes part.

/// Reads the digit key of its control, or the space bar.
class FakeController : public Component {
public:
    static void Describe(Fields<FakeController>& fields);

    void OnBegin() override { Destroy(Ref<SceneObject>(object())); }
    void OnFrame() override;

    /// Every frame in which the key is held.
    virtual void OnInputChanged(bool /*justPressed*/, bool /*status*/) {}

protected:
    static KeyCode DigitKey(int digit);

    std::int16_t controlIdx = 0;
    Ref<PlayerControl> _playerControl;
};

class FakeTapController final : public FakeController {
public:
    void OnInputChanged(bool justPressed, bool status) override;
};

class FakeAccelGyroController final : public FakeController {
public:
    void OnInputChanged(bool justPressed, bool status) override;
};

/// Holding the key for a second pulls the slider all the way.
class FakeSlideController final : public FakeController {
public:
    void OnFrame() override;

private:
    float compression = 0;
};

class FakeSpinController final : public FakeController {
public:
    static constexpr float kFakeSpinDelta = 40;
};

/// The parent of the stand-ins.
class FakeControls final : public Component {
public:
    void OnBegin() override { Destroy(Ref<SceneObject>(object())); }
};
