#pragma once

#include "engine/scene/Component.h"

/// In the order of the cursor's arrows.
enum class EditingRow { Zuplet, HeadProp, FaceProp, TopProp };

/// One seat's cursor: the row that left and right change, and how far each prop row has been browsed.
class Editing final : public Component {
public:
    static void Describe(Fields<Editing>& fields);

    void OnCreate() override { MoveTo(current); }

    void UpClicked() { MoveTo(current - 1); }
    void DownClicked() { MoveTo(current + 1); }
    EditingRow row() const { return static_cast<EditingRow>(current); }

    // Into the lists of props on offer. They stay as they are when the player moves on to another creature.
    int head = 0;
    int face = 0;
    int top = 0;

private:
    void MoveTo(int newRow);

    std::vector<Ref<SceneObject>> arrows;
    int current = 0;
};
