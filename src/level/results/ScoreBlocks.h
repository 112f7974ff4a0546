#pragma once

#include "engine/scene/Component.h"

class ScoreDigitsUI;
class UiText;

// The regions of the score screen, which only point `ScoreUI` to their parts.

class HeaderScoreUI final : public Component {
public:
    static void Describe(Fields<HeaderScoreUI>& fields);

    Ref<UiText> levelTxt;
    Ref<UiText> winLoseLocalize;  // the title
};

/// The partial score that is being counted.
class CenterScoreUI final : public Component {
public:
    static void Describe(Fields<CenterScoreUI>& fields);

    Ref<SceneObject> blockParent;
    Ref<UiText> labelTxt, scoreTxt;
};

class BestScoreScoreUI final : public Component {
public:
    static void Describe(Fields<BestScoreScoreUI>& fields);

    Ref<SceneObject> blockParent;
    std::vector<Ref<SceneObject>> rankPhotoSlots;
    Ref<UiText> scoreTxt, labelTxt;
};

class FooterScoreUI final : public Component {
public:
    static void Describe(Fields<FooterScoreUI>& fields);

    Ref<BestScoreScoreUI> bestScore;
    Ref<ScoreDigitsUI> totalScoreDigitsUI;
    std::vector<Ref<SceneObject>> stickerSlots;
};
