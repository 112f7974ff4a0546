/*
 * Waits, then hides the current prop and shows the next.
 */
#include "foundation/utilities/ObjectActivator.h"

void ObjectActivator::Describe(Fields<ObjectActivator>& fields)
{
    fields.Add("interval", &ObjectActivator::interval);
    fields.Add("props", &ObjectActivator::props);
    fields.Add("index", &ObjectActivator::index);
}

Routine ObjectActivator::CoSwap()
{
    co_await Seconds(interval);
    if (props.empty())
        co_return;
    props.at(index)->SetActive(false);
    // Wraps round: with three props, index 2 goes to 0.
    index = (index + 1) % props.size();
    props[index]->SetActive(true);
}
