#pragma once

#include "engine/scene/Component.h"

/// Moves on to another scene, with no fade, once its time is over and it has been told to stop waiting.
class LoadScene final : public Component {
public:
    static void Describe(Fields<LoadScene>& fields);

    void stopWait() { _waiting = false; }

    void OnBegin() override { StartRoutine(CoLoad()); }

private:
    Routine CoLoad();

    std::string _sceneName;
    float _waitTime = 0;  // seconds
    bool _waiting = true;
};
