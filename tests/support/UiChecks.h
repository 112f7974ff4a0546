#pragma once

#include <string>
#include <vector>

class SceneObject;

/// Tries every text on and below an object, hidden ones too, in every language. Gives one line for each that lacks a
/// translation, is too small to read, or does not fit its box.
std::vector<std::string> TextProblems(const SceneObject& root);
