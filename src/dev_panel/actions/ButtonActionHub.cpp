/*
 * Keeps one table of delegates for actions without a parameter and another, keyed by parameter
 * type first, for those with one. Subscribing appends to a key's list; unsubscribing and pruning
 * go through Shrink, which also erases what they empty, so a key that is present has at least one
 * action. Execution works on a copy of the list, skips destroyed targets, logs what an action
 * throws and then prunes the live list.
 */
#include "dev_panel/actions/ButtonActionHub.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace KV_DevPanel::ButtonActions {

namespace {
using ActionList = std::vector<Delegate>;

// Changes the list or inner table that a map holds for a key, if there is one, and drops it when it ends up empty.
template <class Map, class Change>
void Shrink(Map& map, const typename Map::key_type& key, Change change) {
    const auto found = map.find(key);
    if (found == map.end()) return;
    change(found->second);
    if (found->second.empty()) map.erase(found);
}

void RemoveLast(ActionList& actions, const Delegate& action) {
    // Searches from the back. base() points one past the element that a reverse iterator stands
    // for, hence std::prev. Removing A from A, B, A leaves A, B.
    const auto last = std::find(actions.rbegin(), actions.rend(), action);
    if (last != actions.rend()) actions.erase(std::prev(last.base()));
}

void RemoveDestroyed(ActionList& actions) { std::erase_if(actions, std::mem_fn(&Delegate::TargetIsDestroyed)); }

void Run(const Delegate& action, const ButtonActionKey& key, const std::any& argument) {
    const auto report = [&](std::string_view failure) {
        Log::Error("ButtonActionHub: Action '{0}' threw an exception. {1}", key.ToString(), failure);
    };
    // Catching here, around a single action, lets the ones after it in the list still run.
    try {
        action.Invoke(argument);
    } catch (const std::exception& error) {
        report(error.what());
    } catch (...) {
        report("Its type is unknown.");
    }
}
}  // namespace

void ButtonActionHub::Subscribe(const ButtonActionKey& key, const Delegate& action) {
    if (!action) return Log::Warning("ButtonActionHub: Tried to subscribe a null action for '{0}'.", key.ToString());
    (*ParameterlessActions)[key].push_back(action);
}

void ButtonActionHub::Unsubscribe(const ButtonActionKey& key, const Delegate& action) {
    Shrink(*ParameterlessActions, key, [&](ActionList& actions) { RemoveLast(actions, action); });
}

void ButtonActionHub::Subscribe(const Type* parameterType, const ButtonActionKey& key, const Delegate& action) {
    if (!parameterType) {
        return Log::Warning("ButtonActionHub: Tried to subscribe '{0}' with a null parameter type.", key.ToString());
    }
    if (!action) {
        return Log::Warning("ButtonActionHub: Tried to subscribe a null typed action for '{0}'.", key.ToString());
    }
    ActionList& actions = (*TypedActions)[parameterType][key];
    // Comparing with the front is enough, since each later action had to match it to get in. A
    // list that the lookup above has just created is empty and goes on to the push_back, so the
    // early return cannot leave an empty list behind.
    if (!actions.empty() && actions.front().ParameterType() != action.ParameterType()) {
        return Log::Error("ButtonActionHub: Failed to subscribe typed action '{0}' for parameter type '{1}'. {2}",
                          key.ToString(), parameterType->Name(), "The actions already there have another signature.");
    }
    actions.push_back(action);
}

void ButtonActionHub::Unsubscribe(const Type* parameterType, const ButtonActionKey& key, const Delegate& action) {
    // The inner Shrink erases a list that became empty, and the outer one then erases the type's
    // table if that was its last key.
    Shrink(*TypedActions, parameterType,
           [&](Table& table) { Shrink(table, key, [&](ActionList& actions) { RemoveLast(actions, action); }); });
}

bool ButtonActionHub::Execute(const ButtonActionKey& key) {
    // Tested first, because at() would throw for a missing key and [] would add an empty list.
    if (!ParameterlessActions->contains(key)) {
        Log::Warning("ButtonActionHub: No parameterless action found for '{0}'.", key.ToString());
        return false;
    }

    bool anyRan = false;
    // The copy matters: an action may subscribe, unsubscribe or clear while it runs, which would
    // invalidate iterators into the live list. Destruction is tested just before each call, so a
    // target destroyed by an earlier action is skipped.
    for (const Delegate& action : ActionList(ParameterlessActions->at(key))) {
        if (action.TargetIsDestroyed()) continue;
        Run(action, key, {});
        anyRan = true;
    }
    PruneDestroyedParameterlessActions(key);
    if (!anyRan) Log::Warning("ButtonActionHub: No valid parameterless action target found for '{0}'.", key.ToString());
    return anyRan;
}

bool ButtonActionHub::ExecuteTyped(const Type& type, const ButtonActionKey& key, const std::any& value, Check check) {
    if (!TypedActions->contains(&type) || !TypedActions->at(&type).contains(key)) {
        Log::Warning("ButtonActionHub: No action found for '{0}' with parameter type '{1}'.", key.ToString(),
                     type.Name());
        return false;
    }

    bool anyRan = false;
    for (const Delegate& action : ActionList(TypedActions->at(&type).at(key))) {
        if (action.TargetIsDestroyed()) continue;
        // Subscribe files an action under the type it is given without comparing that to the
        // action's own parameter type. With Signature, a mismatch is logged and skipped, and does
        // not count as run; with Nothing, the value goes to the delegate without this test.
        if (check == Check::Signature && action.ParameterType() != &type) {
            Log::Error("ButtonActionHub: Registered action '{0}' is not compatible with parameter type '{1}'.",
                       key.ToString(), type.Name());
            continue;
        }
        Run(action, key, value);
        anyRan = true;
    }
    PruneDestroyedTypedActions(type, key);
    if (!anyRan) {
        Log::Warning("ButtonActionHub: No valid action target found for '{0}' with parameter type '{1}'.",
                     key.ToString(), type.Name());
    }
    return anyRan;
}

void ButtonActionHub::Clear() {
    ParameterlessActions->clear();
    TypedActions->clear();
}

// Both prune the list as it is now, which the actions that just ran may have changed.
void ButtonActionHub::PruneDestroyedParameterlessActions(const ButtonActionKey& key) {
    Shrink(*ParameterlessActions, key, RemoveDestroyed);
}

void ButtonActionHub::PruneDestroyedTypedActions(const Type& type, const ButtonActionKey& key) {
    Shrink(*TypedActions, &type, [&](Table& table) { Shrink(table, key, RemoveDestroyed); });
}

}  // namespace KV_DevPanel::ButtonActions
