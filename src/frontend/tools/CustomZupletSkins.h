#pragma once

#include "creatures/generation/ZupletSkin.h"
#include "engine/scene/Component.h"

class ZupletsLevel;

/// One hand-picked look.
class CustomZupletSkin final : public Component {
public:
    struct Skin : ZupletSkin {
        static void Describe(Fields<Skin>& fields);
    };

    static void Describe(Fields<CustomZupletSkin>& fields);

    Skin skin;
};

struct SkinElement {
    static void Describe(Fields<SkinElement>& fields);

    Ref<CustomZupletSkin> customZupletSkin;
};

/// Puts a hand-picked cast in place of the saved creatures, for a showcase. From then on, nothing more is saved.
class CustomZupletSkins final : public Component {
public:
    static void Describe(Fields<CustomZupletSkins>& fields);

    void OnCreate() override;

private:
    /// The last look hatches in the next rewards scene instead.
    bool useLastAsReward = false;
    std::vector<SkinElement> elements;
    std::vector<std::shared_ptr<PropDef>> propsUnlocked;
};

/// A showcase level's notes on how it is meant to be shown.
class CustomWorld final : public Component {
public:
    static void Describe(Fields<CustomWorld>& fields);

    bool showGUI = true;
    bool showPropItems = false;
    bool useCustomSkins = false;
    Ref<CustomZupletSkins> customZupletSkins;
    bool useCustomCamera = false;
    Ref<SceneObject> customCamera;
    bool useLatsAsReward = false;
    Ref<ZupletsLevel> zupletsLevel;
};
