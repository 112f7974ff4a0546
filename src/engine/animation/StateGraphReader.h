#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateGraph.h"

/// Reads a controller's parameters, layers and states. The states' clips are appended to `clips`.
StateGraph ReadStateGraph(const DataNode& controller, AnimatorController::Clips& clips);

/// A clip file, or a clip written in place, which then gets `name`.
std::shared_ptr<AnimationClip> ReadClip(const DataNode& node, const std::string& name);
