#pragma once

#include <cstddef>

namespace Vantor::RizadirUvovi {

enum class ZupletShape { Square, Triangle, Sphere };
enum class ZupletFamily { Light, Temperature, Movement };
/// Two to a family. These also name the worlds.
enum class ZupletFamilySubType { Light, Dark, Heat, Cold, Move, Still };

}  // namespace Vantor::RizadirUvovi

using Vantor::RizadirUvovi::ZupletFamily;
using Vantor::RizadirUvovi::ZupletFamilySubType;
using Vantor::RizadirUvovi::ZupletShape;

/// What a creature is made for: a level, the hub, the selection screen, or the win stage.
enum class ZupletAIType { InGame, Hub, ClientSelection, HandledDancing };

/// The slot that a prop takes.
enum class PropType { Head, Face, Body };
/// Where on the creature it is attached.
enum class PropBipType { Head, Face, Body, Pelvis };
enum class PropTier { Basic, Rare, Special };

inline constexpr std::size_t kZupletShapeCount = 3;
inline constexpr std::size_t kZupletUseCount = 4;
inline constexpr std::size_t kPropTypeCount = 3;

constexpr std::size_t Slot(ZupletShape shape)
{
    return static_cast<std::size_t>(shape);
}
constexpr std::size_t Slot(ZupletAIType use)
{
    return static_cast<std::size_t>(use);
}
constexpr std::size_t Slot(PropType type)
{
    return static_cast<std::size_t>(type);
}
