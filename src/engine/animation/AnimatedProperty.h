#pragma once

#include "engine/animation/AnimationTrack.h"
#include "engine/math/KeptTurn.h"
#include "engine/scene/Component.h"

/// The one pose, flag or field in the scene that a track's address comes down to.
class AnimatedProperty {
public:
    /// By path, or failing that by the name of any descendant. An empty path is `root` itself.
    static Ref<SceneObject> FindTarget(SceneObject& root, std::string_view path);

    /// Gives what is wrong, or nothing when the property was found.
    std::string Bind(SceneObject& root, const PropertyAddress& address);
    /// False again once the target is destroyed.
    bool isBound() const { return _kind == Kind::Field ? bool(_component) : bool(_object); }
    bool isRotation() const { return _kind == Kind::Rotation; }
    SceneObject& object() const { return *_object; }

    AnimatedValue Read() const;
    void Write(AnimatedValue value, AxisMask axes) const;

private:
    using Kind = PropertyAddress::Kind;

    std::string BindField(const PropertyAddress& address);

    // What a write reads first, then what only fields need.
    Kind _kind = Kind::Position;
    Ref<SceneObject> _object;
    mutable KeptTurn _lastTurn;  // most poses hold their angles, or move one or two of them
    Ref<Component> _component;
    Animatable _field;
};
