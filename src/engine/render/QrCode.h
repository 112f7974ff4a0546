#pragma once

#include "engine/render/Image.h"

/// The text's bytes as a QR code of error-correction level M, on white with the border that scanners need. Each module
/// is one pixel. Throws a `std::runtime_error` for a text that is empty or too long.
Image DrawQrCode(const std::string& text, Color ink = Color::Black());
