/*
 * Gives each tracked object a slot in a shared table, and a generation number per slot that tells
 * live handles from stale ones. Construction takes a slot, from the free list if it can, and
 * `Retire` bumps the generation and returns the slot. Class names and the reporting of exceptions
 * are built on top.
 */
#include "engine/core/Ref.h"

#include "engine/core/Log.h"
#include "engine/core/Retirements.h"

#include <cxxabi.h>

#include <memory>
#include <vector>

namespace {

// Stand in for slot 0 until the first object makes the tables, so empty handles can be tested
// before that.
constinit detail::Slot nothing;
constinit std::uint32_t nothingsGeneration = 0;
// Heads the list of free slots, linked through `nextFree`; 0 ends it, as slot 0 is never given
// out.
constinit std::uint32_t firstFree = 0;
constinit std::uint64_t retirements = 0;

// Never freed, because handles in static storage may be tested at any time.
std::vector<detail::Slot>& SlotTable()
{
    static auto& table = *new std::vector<detail::Slot>(1);
    return table;
}

std::vector<std::uint32_t>& GenerationTable()
{
    static auto& table = *new std::vector<std::uint32_t>(1);
    return table;
}

}  // namespace

constinit detail::Slot* detail::slots = &nothing;
constinit std::uint32_t* detail::generations = &nothingsGeneration;

void detail::ThrowEmptyRef(const std::type_info& pointerType)
{
    std::string name = FullClassName(pointerType);
    // Drops the `*` of the pointer type.
    name.pop_back();
    throw EmptyRefError(fmt::format("used an empty reference to a {}", name));
}

std::string FullClassName(const std::type_info& type)
{
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ClassName(const std::type_info& type)
{
    const std::string name = FullClassName(type);
    // Searches backwards from the first `<`, so that `a::Box<b::Item>` gives `Box<b::Item>`.
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

Tracked::Tracked()
{
    if (firstFree != 0) {
        slot = firstFree;
        firstFree = detail::slots[slot].nextFree;
    } else {
        auto& table = SlotTable();
        auto& generations = GenerationTable();
        slot = static_cast<std::uint32_t>(table.size());
        table.emplace_back();
        generations.push_back(0);
        // Growing may have moved either table, and handles read through these pointers.
        detail::slots = table.data();
        detail::generations = generations.data();
    }
    detail::slots[slot].target = this;
}

Tracked::~Tracked()
{
    Retire();
}

std::string Tracked::DebugName() const
{
    return ClassName(typeid(*this));
}

void Tracked::Retire()
{
    if (slot == 0)
        return;
    detail::slots[slot] = {nullptr, firstFree};
    // Handles still hold the old number and so test empty, even once the slot is reused.
    ++detail::generations[slot];
    firstFree = slot;
    // Makes a second call do nothing, as when the destructor follows an early `Retire`.
    slot = 0;
    ++retirements;
}

std::uint64_t Retirements::count()
{
    return retirements;
}

void ReportCurrentException(const Tracked* culprit, const char* activity)
{
    std::string reason = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type, so this may only be called from
        // within a handler.
        throw;
    } catch (const std::exception& error) {
        reason = error.what();
    } catch (...) {
    }
    if (culprit)
        Log::Error("{} failed in {}: {}", culprit->DebugName(), activity, reason);
    else
        Log::Error("Failure in {}: {}", activity, reason);
}
