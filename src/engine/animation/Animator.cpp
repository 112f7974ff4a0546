#include "engine/animation/Animator.h"

#include "engine/animation/AnimatedPose.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorSystem.h"

#include <unordered_map>

namespace {

std::uint64_t ListenerKey(int layer, int stateHash)
{
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(layer)) << 32 | static_cast<std::uint32_t>(stateHash);
}

std::uint64_t ListenedBit(std::uint64_t key)
{
    return std::uint64_t(1) << ((key ^ key >> 29) * 0x9E3779B97F4A7C15u >> 58);
}

}  // namespace

/// Everything that lasts as long as one controller is played. Whoever calls into the game holds a share of it, since
/// the game may change the controller in that call.
struct Animator::Run {
    Run(SceneObject& root, std::shared_ptr<AnimatorController> played)
        : controller(std::move(played)), graph(controller->graph()), parameters(graph.parameters.size()),
          pose(root, *controller)
    {
        for (int layer = 0; layer < std::ssize(graph.layers); ++layer)
            players.emplace_back(*controller, layer, parameters, parameterChanges, notices, unheard);
        Restart();
    }

    void Restart()
    {
        std::ranges::transform(graph.parameters, parameters.begin(), &AnimatorParameter::defaultValue);
        ++parameterChanges;
        for (LayerPlayer& player : players)
            player.Restart();
        notices.clear();
    }

    std::shared_ptr<AnimatorController> controller;
    const StateGraph& graph;
    std::vector<float> parameters;
    std::uint64_t parameterChanges = 0;
    std::vector<AnimatorNotice> notices;
    std::vector<AnimatorNotice> delivering;
    /// Set while the layers advance with no behaviour to hear them, and their notices would be dropped unread.
    bool unheard = false;
    std::vector<LayerPlayer> players;
    AnimatedPose pose;
    void Listen(std::uint64_t key, std::size_t place)
    {
        listeners[key].push_back(place);
        listened |= ListenedBit(key);
    }

    /// Where the behaviours of each layer's state or machine lie in the animator's list, in its order, so that a
    /// notice finds them without looking at all the others: a creature has dozens. The list only ever grows.
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> listeners;
    /// A bit for each key above, out of 64: most notices are of states that nobody listens to, and a clear bit tells
    /// so without a look into the map, whose parts lie all over memory.
    std::uint64_t listened = 0;
};

void Animator::Describe(Fields<Animator>& fields)
{
    fields.Add("controller", &Animator::_controller);
    fields.Add("realTime", &Animator::_realTime);
}

void Animator::OnCreate()
{
    run();
}

void Animator::OnActivate()
{
    Engine::Get<AnimatorSystem>().Add(*this);
}

void Animator::OnDeactivate()
{
    if (enabled())
        Restart();
}

void Animator::Restart()
{
    ++_restarts;
    if (_run)
        _run->Restart();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    _controller = std::move(controller);
    run();
}

Animator::Run* Animator::run()
{
    if (_run ? _run->controller != _controller : _controller != nullptr) {
        ++_restarts;
        const auto previous = std::exchange(_run, _controller ? std::make_shared<Run>(object(), _controller) : nullptr);
        for (std::size_t i = 0; _run && i < _attachments.size(); ++i)
            _run->Listen(ListenerKey(_attachments[i].layer, _attachments[i].stateHash), i);
        AttachControllerBehaviours();
        if (previous) {
            previous->pose.Release();
            if (_isAdvancing)
                _retired.push_back(previous);
        }
    }
    return _run.get();
}

LayerPlayer* Animator::player(int layer)
{
    return run() && layer >= 0 && layer < std::ssize(_run->players) ? &_run->players[layer] : nullptr;
}

bool Animator::HasParameter(int hash)
{
    return run() && _run->graph.FindParameter(hash) != StateGraph::kNone;
}

void Animator::SetFloat(int hash, float value)
{
    // What the game sets while it shuts an object down must not be waiting there when the object comes back.
    if (!run() || isAsleep())
        return;
    if (const int parameter = _run->graph.FindParameter(hash); parameter != StateGraph::kNone) {
        if (std::exchange(_run->parameters[parameter], value) != value)
            ++_run->parameterChanges;
    }
}

float Animator::GetFloat(int hash)
{
    const int parameter = run() ? _run->graph.FindParameter(hash) : StateGraph::kNone;
    return parameter == StateGraph::kNone ? 0.0f : _run->parameters[parameter];
}

void Animator::Play(int stateHash, float normalizedTime)
{
    for (int layer = 0; player(layer); ++layer)
        if (const int state = _run->graph.layers[layer].Find(stateHash); state != StateGraph::kNone)
            return player(layer)->Play(state, normalizedTime);
}

void Animator::Advance(float seconds)
{
    if (!run())
        return;
    // What the game does meanwhile may replace the run, which stays until the outermost advance is over: a share
    // taken for each advance cost two atomic counts, most of an animator's frame outside its pose.
    Run* const playing = _run.get();
    const auto outermost = std::unique_ptr<Animator, void (*)(Animator*)>(
        std::exchange(_isAdvancing, true) ? nullptr : this, [](Animator* animator) {
            animator->_isAdvancing = false;
            animator->_retired.clear();
        });
    const unsigned restarts = _restarts;
    // Most animators have no behaviour, and the notices of their every frame would go unread: what is delivered
    // straight after this has nobody to hear it until an event has been fired.
    {
        playing->unheard = _attachments.empty() && !_isDelivering;
        const auto heardAgain =
            std::unique_ptr<bool, void (*)(bool*)>(&playing->unheard, [](bool* unheard) { *unheard = false; });
        for (LayerPlayer& layer : playing->players)
            layer.Advance(std::max(seconds, 0.0f));
    }
    if (!_isDelivering)
        Deliver(*playing);
    if (_restarts == restarts)
        playing->pose.Apply(playing->players);
}

bool Animator::HasState(int stateHash, int layer)
{
    return player(layer) && _run->graph.layers[layer].Find(stateHash) != StateGraph::kNone;
}

AnimatorStateInfo Animator::currentState(int layer)
{
    const LayerPlayer* playing = player(layer);
    return playing ? playing->InfoOf(playing->current()) : AnimatorStateInfo();
}

AnimatorStateInfo Animator::nextState(int layer)
{
    const LayerPlayer* playing = player(layer);
    return playing ? playing->InfoOf(playing->next()) : AnimatorStateInfo();
}

bool Animator::isInTransition(int layer)
{
    const LayerPlayer* playing = player(layer);
    return playing && playing->next();
}

AnimatorClipInfo Animator::currentClip(int layer)
{
    const LayerPlayer* playing = player(layer);
    if (!playing)
        return {};
    return {&playing->ClipOf(playing->current()), 1.0f - playing->fadeProgress()};
}

int Animator::GetLayerIndex(std::string_view name)
{
    for (int layer = 0; player(layer); ++layer)
        if (_run->graph.layers[layer].name == name)
            return layer;
    return -1;
}

float Animator::GetLayerWeight(int layer)
{
    return player(layer) ? player(layer)->weight() : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayer* playing = player(layer))
        playing->SetWeight(weight);
}

std::vector<StateBehaviour*> Animator::behaviours()
{
    run();
    std::vector<StateBehaviour*> found;
    for (const Attachment& attachment : _attachments)
        if (attachment.isInUse)
            found.push_back(attachment.behaviour.get());
    return found;
}

bool Animator::AddBehaviour(std::string_view stateName, std::unique_ptr<StateBehaviour> behaviour)
{
    for (int layer = 0; player(layer); ++layer) {
        if (HasState(NameHash(stateName), layer)) {
            Attach(std::move(behaviour), layer, stateName, false);
            return true;
        }
    }
    return false;
}

void Animator::Attach(std::unique_ptr<StateBehaviour> behaviour, int layer, std::string_view state,
                      bool isFromController)
{
    behaviour->attachedTo = state;
    _attachments.push_back({std::move(behaviour), layer, NameHash(state), isFromController});
    if (_run)
        _run->Listen(ListenerKey(layer, _attachments.back().stateHash), _attachments.size() - 1);
}

void Animator::AttachControllerBehaviours()
{
    for (Attachment& attachment : _attachments)
        attachment.isInUse = !attachment.isFromController;

    const auto reuseOrCopy = [this](const StateBehaviour& original, int layer, const StateGraph::State& state) {
        for (Attachment& old : _attachments) {
            if (!old.isInUse && old.layer == layer && old.stateHash == state.nameHash &&
                old.behaviour->typeInfo() == original.typeInfo()) {
                old.isInUse = true;
                return;
            }
        }
        std::unique_ptr<StateBehaviour> copy(static_cast<StateBehaviour*>(original.CloneFields().release()));
        Attach(std::move(copy), layer, state.name, true);
    };
    for (int layer = 0; player(layer); ++layer) {
        for (const StateGraph::State& state : _run->graph.layers[layer].states)
            for (const auto& behaviour : state.behaviours)
                reuseOrCopy(*behaviour, layer, state);
    }
}

/// Notices that the listeners cause wait for the next advance, and a restart drops the rest.
void Animator::Deliver(Run& playing)
{
    // Most animators have no behaviour, and then only the clips' events have anybody to hear them.
    if (_attachments.empty() && std::ranges::none_of(playing.notices, &AnimatorNotice::event)) {
        playing.notices.clear();
        return;
    }
    const unsigned restarts = _restarts;
    _isDelivering = true;
    playing.delivering = playing.notices;
    playing.notices.clear();
    for (const AnimatorNotice& notice : playing.delivering) {
        if (notice.event && _restarts == restarts)
            Guarded(this, "an animation event", [&] { Fire(*notice.event); });
        // Looked up after the event, and read again after each behaviour, since either may attach another one.
        const std::uint64_t key = ListenerKey(notice.layer, notice.info.shortNameHash);
        if (!(playing.listened & ListenedBit(key)))
            continue;
        const auto found = playing.listeners.find(key);
        if (found == playing.listeners.end())
            continue;
        const std::vector<std::size_t>& places = found->second;
        for (std::size_t i = 0; i < places.size() && _restarts == restarts; ++i) {
            const Attachment& attached = _attachments[places[i]];
            if (attached.isInUse)
                Guarded(this, "a state behaviour", [&] { Deliver(notice, *attached.behaviour); });
        }
    }
    _isDelivering = false;
}

void Animator::Deliver(const AnimatorNotice& notice, StateBehaviour& behaviour)
{
    using Kind = AnimatorNotice::Kind;
    switch (notice.kind) {
    case Kind::Enter: return behaviour.OnAnimationStateEnter(*this, notice.info, notice.layer);
    case Kind::Update: return behaviour.OnAnimationStateUpdate(*this, notice.info, notice.layer);
    case Kind::Exit: return behaviour.OnAnimationStateExit(*this, notice.info, notice.layer);
    case Kind::MachineEnter: return behaviour.OnAnimationStateMachineEnter(*this);
    case Kind::MachineExit: return behaviour.OnAnimationStateMachineExit(*this);
    case Kind::ClipEvent: return;
    }
}

void Animator::Fire(const AnimationEvent& event)
{
    const auto target = AnimatedProperty::FindTarget(object(), event.path);
    if (!(target && target->CallOperation(event.operation, event.argument)) && !event.optional)
        ReportNoReceiver(event);
}

void Animator::ReportNoReceiver(const AnimationEvent& event) const
{
    Log::Error("{}: nothing on '{}' has the operation '{}'", event.source.where(),
               event.path.empty() ? object().path() : event.path, event.operation);
}

void Animator::CheckTargets()
{
    if (!run())
        return;
    _run->pose.BindAll();
    for (const auto& clip : _controller->clips()) {
        for (const AnimationEvent& event : clip->events()) {
            const auto target = AnimatedProperty::FindTarget(object(), event.path);
            const auto receives = [&](const auto& component) { return component->HasOperation(event.operation); };
            if (!(target && std::ranges::any_of(target->GetComponents<Component>(), receives)) && !event.optional)
                ReportNoReceiver(event);
        }
    }
}
