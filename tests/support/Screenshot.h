#pragma once

#include "engine/render/Image.h"

#include <gtest/gtest.h>

/// The screen of the running `TestWorld`, drawn off screen as it stands. Run a frame first, to lay the interface out.
class Screenshot {
public:
    Screenshot();

    /// By fractions of the screen, from its bottom left.
    Color At(float x, float y) const;
    /// How many pixels are close to that colour.
    int Count(Color color, float tolerance = 0.05f) const;
    /// The text that a scanner reads off the screen; empty when it finds no code.
    std::string ScanQrCode() const;
    /// Writes screenshots/`name`.png in the build folder.
    void Save(const std::string& name) const;

    Image image;
};

/// Compares red, green and blue.
testing::AssertionResult IsNear(Color actual, Color expected, float tolerance = 0.05f);
