/*
 * Pairs the names of the level notes' fields with the members that hold them, one static
 * `Describe` for each type. The piston row builds on the plain row and adds its paths to it. There
 * is no start-up or frame code here, so the values change nothing by themselves.
 */
#include "traps/LevelAuthoring.h"

void TrapConfigLongBase::Describe(Fields<TrapConfigLongBase>& fields)
{
    fields.Add("numberOfPieces", &TrapConfigLongBase::numberOfPieces);
    fields.Add("distance", &TrapConfigLongBase::distance);
    fields.Add("skin", &TrapConfigLongBase::skin);
    fields.Add("piecesParent", &TrapConfigLongBase::piecesParent);
    fields.Add("startPieceTemplates", &TrapConfigLongBase::startPieceTemplates);
    fields.Add("midPieceTemplates", &TrapConfigLongBase::midPieceTemplates);
    fields.Add("endPieceTemplates", &TrapConfigLongBase::endPieceTemplates);
}

void TrapConfigLongPiston::Describe(Fields<TrapConfigLongPiston>& fields)
{
    // `Describe` is static and hides the one in the base, so without this call `numberOfPieces`,
    // `distance`, `skin` and the piece templates would be missing from a piston row.
    fields.Inherit<TrapConfigLongBase>();
    fields.Add("firstPathParent", &TrapConfigLongPiston::firstPathParent);
    fields.Add("secondPathParent", &TrapConfigLongPiston::secondPathParent);
    fields.Add("useSecondPath", &TrapConfigLongPiston::useSecondPath);
    fields.Add("largePathTemplate", &TrapConfigLongPiston::largePathTemplate);
    fields.Add("smallPathTemplate", &TrapConfigLongPiston::smallPathTemplate);
    fields.Add("pathTypes", &TrapConfigLongPiston::pathTypes);
    fields.Add("rotations", &TrapConfigLongPiston::rotations);
}

void DeathBoundingBox::Describe(Fields<DeathBoundingBox>& fields)
{
    fields.Add("deathTriggerTemplate", &DeathBoundingBox::deathTriggerTemplate);
    // The four sizes are whole numbers, so a fraction cannot be kept in them.
    fields.Add("XWidth", &DeathBoundingBox::XWidth);
    fields.Add("ZWidth", &DeathBoundingBox::ZWidth);
    fields.Add("YHeight", &DeathBoundingBox::YHeight);
    fields.Add("colliderWidth", &DeathBoundingBox::colliderWidth);
}
