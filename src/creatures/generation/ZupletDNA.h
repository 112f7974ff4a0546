#pragma once

#include <cstdint>
#include <memory>
#include <vector>

struct ZupletSkin;

namespace Vantor::RizadirUvovi::SaveData::V0 {

/// A creature's look as asset ids, for the save and for the phones. An id of 0 is no asset.
struct ZupletDNA {
    /// Null, with a report in the log, when the record is damaged or names an asset that a creature needs and lacks.
    std::shared_ptr<ZupletSkin> ToZupletSkin() const;
    /// Has every id but the props and the dance.
    bool IsValid() const;
    static void OnZupletDNACorrupted(const ZupletDNA& dna);

    /// Hands each field to `visit` with its key, in the order in which both the save and the phones' message carry
    /// them; `Self` is `ZupletDNA` or `const ZupletDNA`.
    template <class Self, class Visit>
    static void VisitFields(Self& dna, Visit visit)
    {
        visit("zupletTemplates", dna.zupletTemplates);
        visit("animatorControllers", dna.animatorControllers);
        visit("bodyMaterial", dna.bodyMaterial);
        visit("arms", dna.arms);
        visit("faceMesh", dna.faceMesh);
        visit("facePalette", dna.facePalette);
        visit("faceTexture", dna.faceTexture);
        visit("headProp", dna.headProp);
        visit("sfxPack", dna.sfxPack);
        visit("danceAnimClipOverride", dna.danceAnimClipOverride);
        visit("propDefs", dna.propDefs);
    }

    bool operator==(const ZupletDNA&) const = default;

    std::vector<std::int32_t> zupletTemplates;      // by ZupletAIType
    std::vector<std::int32_t> animatorControllers;  // by ZupletAIType
    std::int32_t bodyMaterial = 0;
    std::int32_t arms = 0;
    std::int32_t faceMesh = 0;
    std::int32_t facePalette = 0;
    std::int32_t faceTexture = 0;
    std::int32_t headProp = 0;  // the ears
    std::int32_t sfxPack = 0;
    std::int32_t danceAnimClipOverride = 0;
    std::vector<std::int32_t> propDefs;  // by PropType
};

}  // namespace Vantor::RizadirUvovi::SaveData::V0

using Vantor::RizadirUvovi::SaveData::V0::ZupletDNA;
