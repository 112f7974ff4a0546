/*
 * Lists creatures that enter heading the right way, and tries in each frame to make them jump to
 * the landing point. A creature stays listed until it has really jumped, leaves the volume or is
 * pruned. The belt variant replaces only the source of the heading, so entry test and jump test
 * both follow the belt.
 */
#include "traps/volumes/JumpBlock.h"

#include "creatures/Character.h"
#include "creatures/CharacterStates.h"
#include "creatures/paths/PathFinder.h"
#include "creatures/states/Jumping.h"
#include "traps/flow/TrapConveyorBelt.h"

namespace {

/// The cosine of the widest angle, about 37 degrees, at which a creature still heads for the landing point.
constexpr float kMinAlignment = 0.8f;

}  // namespace

/// A jump block is often disabled, and hears of neither frames nor its object's deactivation then. This does.
class JumpBlock::ListKeeper final : public Component {
public:
    void OnFrame() override { block->_zupletsInside.Prune(); }
    void OnDeactivate() override { block->_zupletsInside.Clear(); }

    Ref<JumpBlock> block;
};

void JumpBlock::Describe(Fields<JumpBlock>& fields)
{
    fields.Add("jumpDirection", &JumpBlock::jumpDirection);
    fields.Add("jumpingTime", &JumpBlock::jumpingTime);
    fields.Add("landingPoint", &JumpBlock::landingPoint);
    fields.Add("_inactiveWhileJump", &JumpBlock::_inactiveWhileJump);
}

void JumpBlock::OnCreate()
{
    // The keeper sits on the same object, so it is told when that object is deactivated.
    object().AddComponent<ListKeeper>()->block = this;
}

void JumpBlock::OnFrame()
{
    // Works on a copy, because a successful jump removes the creature from the list during the
    // loop.
    _zupletsInside.CopyPresent(walked);
    for (const Ref<Character>& character : walked) {
        if (!TryJump(*character))
            continue;
        _zupletsInside.Remove(character);
        onZupletJumpEvent(*this, character->object());
        // Only one creature jumps before the block switches itself off. The others stay listed,
        // and nothing in this class enables it again.
        if (_inactiveWhileJump) {
            SetEnabled(false);
            return;
        }
    }
}

void JumpBlock::OnTriggerEnter(Collider& other)
{
    const auto character = CharacterList::CharacterOf(other);
    // Without a landing point nobody is listed, and TryJump relies on that when it reads the
    // point's position.
    if (character && !landingPoint)
        Log::Warning("{}: there is no landing point to jump to", object().path());
    else if (character && IsCorrectJumpDirection(GetForwardDirection(*character)))
        _zupletsInside.Add(character);
}

void JumpBlock::OnTriggerExit(Collider& other)
{
    _zupletsInside.Remove(CharacterList::CharacterOf(other));
}

Vec3 JumpBlock::GetForwardDirection(const Character& character) const
{
    return character.pathFinder()->currDir();
}

Vec3 JumpBlock::GetTargetDirection() const
{
    return landingPoint->position() - position();
}

bool JumpBlock::IsCorrectJumpDirection(Vec3 characterForwardDirection) const
{
    // Height is left out of the target's direction. A heading 30 degrees off gives about 0.87 and
    // passes; 45 degrees gives about 0.71 and fails.
    return jumpDirection == JumpDirection::Any ||
           Dot(characterForwardDirection.normalized(), GetTargetDirection().WithY(0).normalized()) >= kMinAlignment;
}

bool JumpBlock::TryJump(Character& character)
{
    // Only the sign of the product matters here, so neither vector is normalized. A creature that
    // is in the air or heading away is tried again in the next frame.
    if (!character.IsTouchingGround() || Dot(GetForwardDirection(character), GetTargetDirection()) <= 0)
        return false;
    character.currentState().jumpTo(landingPoint->position(), jumpingTime);
    // The state tells whether the jump was accepted; if not, the creature remains listed.
    return character.states->IsInState<Jumping>();
}

void JumpBlockConveyorBelt::Describe(Fields<JumpBlockConveyorBelt>& fields)
{
    fields.Inherit<JumpBlock>();
    fields.Add("conveyorBeltTrap", &JumpBlockConveyorBelt::conveyorBeltTrap);
}

Vec3 JumpBlockConveyorBelt::GetForwardDirection(const Character& /*character*/) const
{
    const float speed = conveyorBeltTrap->beltVelocity;
    // The sign of the speed turns the direction round. A stopped belt gives no direction, so the
    // product in TryJump is 0 and the creature waits.
    return speed == 0 ? Vec3() : -conveyorBeltTrap->object().right() * Sign(speed);
}
