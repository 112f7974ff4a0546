#pragma once

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

inline namespace Helpers {
namespace HArray {

/// A fresh stream that depends on the run's seed, but takes nothing from the game's own numbers.
RandomStream NewShuffleStream();

template <class List>
void Suffle(List& list)
{
    if (std::size(list) < 2)
        return;
    RandomStream random = NewShuffleStream();
    for (int n = static_cast<int>(std::size(list)); n > 1; --n)
        std::iter_swap(std::begin(list) + random.Range(0, n), std::begin(list) + (n - 1));
}

/// The empty value for an empty list.
template <class List>
typename List::value_type GetRandom(const List& list)
{
    return list.empty() ? typename List::value_type{} : list[Random::Index(list.size())];
}

/// Moves the matching elements to the front, in their order. The others end up in no particular order.
template <class List, class Predicate>
void AccumulateAtBeginning(List& list, Predicate matches)
{
    auto front = list.begin();
    for (auto element = list.begin(); element != list.end(); ++element)
        if (matches(*element))
            std::iter_swap(front++, element);
}

std::vector<Ref<SceneObject>> CreateArrayOfInstances(Ref<SceneObject> original, int numElements);

}  // namespace HArray
}  // namespace Helpers
