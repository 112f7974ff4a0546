/*
 * Moves a seat's cursor between rows and lights only the arrow of the current one.
 */
#include "frontend/selection/Editing.h"

#include "frontend/WrapIndex.h"

void Editing::Describe(Fields<Editing>& fields)
{
    fields.Add("arrows", &Editing::arrows);
    fields.Add("current", &Editing::current);
    fields.Add("head", &Editing::head);
    fields.Add("face", &Editing::face);
    fields.Add("top", &Editing::top);
}

void Editing::MoveTo(int newRow)
{
    // With four arrows, going up from row 0 asks for -1 and wraps to 3.
    current = WrapIndex(newRow, static_cast<int>(arrows.size()));
    for (int i = 0; i < std::ssize(arrows); ++i)
        arrows[i]->SetActive(i == current);
}
