/*
 * Draws each reading afresh as a dial, with four marks on a circle round the parent's position and
 * a ray turned to the current angle.
 */
#include "traps/rotators/RotationalControllerVisualFeedback.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"

void RotationalControllerVisualFeedback::Describe(Fields<RotationalControllerVisualFeedback>& fields)
{
    fields.Add("parentRectTransform", &RotationalControllerVisualFeedback::parentRectTransform);
    fields.Add("rayImageRectTransform", &RotationalControllerVisualFeedback::rayImageRectTransform);
    fields.Add("switchAngleMarks", &RotationalControllerVisualFeedback::switchAngleMarks);
    fields.Add("marksRadius", &RotationalControllerVisualFeedback::marksRadius);
}

void RotationalControllerVisualFeedback::Show(const Reading& reading)
{
    if (!Camera::main())
        return;
    // Points to the top of the dial; at a marksRadius of 0.1 and a height of 1080 it is 108 long.
    const Vec3 spoke = Vec3::Up() * (marksRadius * static_cast<float>(Screen::height()));
    const auto place = [&](std::size_t index, float angle, bool isShown) {
        SceneObject& mark = switchAngleMarks.at(index)->object();
        mark.SetPosition(parentRectTransform->position() + Quat::Euler(0, 0, angle) * spoke);
        mark.SetActive(isShown);
    };
    // Positive angles turn the spoke from up towards negative x, hence the minus sign for the
    // right. The list needs at least four marks, as at() throws on a missing index.
    place(0, reading.switchAngle, reading.isLeftArmed);
    place(1, -reading.switchAngle, reading.isRightArmed);
    place(2, reading.recoverAngle, true);
    place(3, -reading.recoverAngle, true);
    rayImageRectTransform->object().SetLocalEulerAngles({0, 0, reading.angle});
}
