#pragma once

#include "engine/data/Asset.h"

class AudioClip;

namespace Vantor::RizadirUvovi {

enum class ZupletSfxType { Hi, Thanks, Cry, Ouch, Dead, DeadFall, Smashed, Jump, SuperJump };

/// A Zuplet's voice.
class ZupletSfxPack final : public Asset {
public:
    static void Describe(Fields<ZupletSfxPack>& fields);

    /// In the order of `ZupletSfxType`.
    std::vector<std::shared_ptr<AudioClip>> _audioClips;
};

}  // namespace Vantor::RizadirUvovi

using Vantor::RizadirUvovi::ZupletSfxPack;
using Vantor::RizadirUvovi::ZupletSfxType;
