/*
 * A component that lets scene tests see which hooks ran and in what order. Its hook overrides go
 * through Record, which adds a line such as "Host.activate" to the journal and then runs the
 * reaction stored in on under the same word. The journal is static, so lines from several probes
 * stand in one sequence; TakeJournal returns them and leaves it empty.
 */
#pragma once

#include "support/TestWorld.h"

#include "engine/scene/ActionList.h"

/// Writes each hook that it gets into a shared journal, and does whatever a test hangs on that hook.
class Probe : public Component {
public:
    // The jump to 7 makes the value of Angry differ from its place in the list, which is 1.
    enum class Mood { Calm, Angry = 7 };

    struct Link {
        static void Describe(Fields<Link>& fields)
        {
            fields.Add("weight", &Link::weight);
            fields.Add("to", &Link::to);
        }

        float weight = 1;
        Ref<SceneObject> to;
    };

    struct Note : Asset {
        static void Describe(Fields<Note>& fields)
        {
            fields.Add("pitch", &Note::pitch);
            fields.Add("length", &Note::length);
        }

        int pitch = 0;
        int length = 0;
    };

    static void Describe(Fields<Probe>& fields)
    {
        fields.Add("count", &Probe::count);
        fields.Add("mood", &Probe::mood);
        fields.Add("tint", &Probe::tint);
        fields.Add("curve", &Probe::curve);
        fields.Add("peer", &Probe::peer);
        fields.Add("link", &Probe::link);
        fields.Add("links", &Probe::links);
        fields.Add("note", &Probe::note);
        fields.Add("actions", &Probe::actions);
        fields.Operation("Add", &Probe::Add);
    }

    // Pass this to a TestWorld, so that scene text such as "{name: Host, Probe: {}}" can name the
    // class.
    static WorldOptions Registered()
    {
        return {.registerClasses = [](Registry& registry) { registry.Add<Probe>(); }};
    }

    /// The hooks since the last call, such as "A.create A.activate".
    static std::string TakeJournal() { return fmt::to_string(fmt::join(std::exchange(*journal, {}), " ")); }

    void OnCreate() override { Record("create"); }
    void OnActivate() override { Record("activate"); }
    void OnDeactivate() override { Record("deactivate"); }
    void OnBegin() override { Record("begin"); }
    void OnPhysicsStep() override { Record("step"); }
    void OnFrame() override { Record("frame"); }
    void OnDestroyed() override { Record("destroyed"); }
    void Add(int amount) { count += amount; }

    // The line is written before the reaction runs, so hooks that the reaction sets off are
    // journalled after the one that caused them.
    void Record(const std::string& what)
    {
        journal->push_back(name() + '.' + what);
        if (const auto reaction = on.find(what); reaction != on.end())
            reaction->second();
    }

    // Keyed by the word that a hook hands to Record, such as "begin"; a hook without an entry is
    // only journalled.
    std::map<std::string, std::function<void()>> on;
    int count = 0;
    Mood mood = Mood::Calm;
    Color tint;
    Curve curve;
    Ref<Probe> peer;
    Link link;
    std::vector<Link> links;
    std::shared_ptr<Note> note;
    ActionList actions;

private:
    static inline PerRun<std::vector<std::string>> journal;
};
