#pragma once

/// A snapshot of one animator state as it plays. All zero when there is no such state.
struct AnimatorStateInfo {
    int shortNameHash = 0;
    int fullPathHash = 0;  // of "Layer.Machine.State"
    int tagHash = 0;
    float normalizedTime = 0.0f;  // 1 per cycle; keeps growing, also when the clip does not loop
    float length = 0.0f;          // seconds
    float speed = 0.0f;
    bool loop = false;
};
