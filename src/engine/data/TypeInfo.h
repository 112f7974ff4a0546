#pragma once

#include "engine/core/Event.h"
#include "engine/data/DataNode.h"

#include <unordered_map>

class TypeInfo;

/// Which copy stands for which original while a tree of objects is cloned.
class CloneMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies[&original] = &copy; }
    /// Whatever lies outside the cloned tree stands for itself.
    Tracked* CopyOf(Tracked* original) const;

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

/// A value that an animation can drive, seen as one to four numbers. A flag is 0 or 1, and a rotation is not offered.
struct Animatable {
    void* value = nullptr;
    int channels = 0;
    bool isStepped = false;  // flags, whole numbers and enumerations jump from key to key
    void (*get)(const void* value, float* channels) = nullptr;
    void (*set)(void* value, const float* channels) = nullptr;

    /// For a float, vector or colour that keeps its address.
    static Animatable OfFloats(float* first, int count);

    explicit operator bool() const { return value != nullptr; }
};

/// What the engine can do with a value of one field type.
struct ValueOps {
    void (*read)(void* value, const DataNode& node, SceneObject* scope);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    Animatable (*animatable)(void* value);
    const TypeInfo* (*record)();
};

struct FieldInfo {
    std::string_view name;
    const ValueOps* ops;
    void* (*locate)(const detail::MemberBytes& member, void* owner);
    detail::MemberBytes member;
};

struct OperationInfo {
    std::string_view name;
    void (*call)(const detail::MemberBytes& method, void* owner, const DataNode& argument, SceneObject* scope);
    detail::MemberBytes method;
};

/// One field of one instance.
struct BoundField {
    const ValueOps* ops = nullptr;
    void* value = nullptr;

    explicit operator bool() const { return value != nullptr; }
};

/// The base of the classes that content names with `class:` or as a component: they know their own `TypeInfo`.
class Described : public Tracked {
public:
    /// Null for an instance that code made by itself; components always have one.
    const TypeInfo* typeInfo() const { return type; }

    /// A new instance of the same class, with the same designer fields.
    std::unique_ptr<Described> CloneFields() const;

    /// Sets fields from YAML text as content would: `door.SetFields("{oneTap: false}")`.
    void SetFields(std::string_view yaml);
    /// Reads designer data. Override it for a format of your own.
    virtual void Read(const DataNode& node);

    bool HasOperation(std::string_view name) const;
    /// Calls an operation that `Describe` lists. False when there is none of that name.
    bool CallOperation(std::string_view name, const DataNode& argument = {});

    /// The address that `TypeInfo` works on.
    void* instanceAddress() const { return const_cast<void*>(dynamic_cast<const void*>(this)); }

protected:
    /// Where this instance's references to objects are looked up from.
    virtual SceneObject* referenceScope() { return nullptr; }

private:
    friend class TypeInfo;

    const TypeInfo* type = nullptr;
};

/// The designer fields and named operations of one class, as its `Describe` lists them.
class TypeInfo {
public:
    enum Hook : unsigned {
        kBegin = 1,
        kFrame = 2,
        kLateFrame = 4,
        kPhysicsStep = 8,
        kTriggerStay = 16,
        kContactStay = 32
    };

    /// `name` may reach into a record: "bloom.intensity".
    BoundField FindField(void* instance, std::string_view name) const;
    bool HasOperation(std::string_view name) const;
    bool CallOperation(void* instance, std::string_view name, const DataNode& argument, SceneObject* scope) const;

    /// Reads the keys that the map has and leaves the other fields alone.
    void ReadFields(void* instance, const DataNode& map, SceneObject* scope) const;
    void ReadField(void* instance, std::string_view name, const DataNode& value, SceneObject* scope) const;
    void CopyFields(void* to, const void* from, const CloneMap& clones) const;

    /// This class, or one that it inherits fields from, has that name.
    bool IsNamed(std::string_view className) const;
    std::unique_ptr<Described> Create() const;

    std::string name;
    std::vector<FieldInfo> fields;
    std::vector<OperationInfo> operations;
    const TypeInfo* base = nullptr;
    void* (*toBase)(void* instance) = nullptr;
    Described* (*construct)() = nullptr;

    // Components only.
    unsigned hooks = 0;
    int runOrder = 0;
};
