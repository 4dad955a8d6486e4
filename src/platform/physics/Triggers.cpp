/*
 * Turns overlaps between running colliders into enter and exit callbacks. Each delivery sets the
 * last step's contacts aside, searches the layer pairs that the matrix allows, then reports what
 * is only in the old list as exits and what is only in the new one as enters. Both lists are
 * sorted by serials, so a single forward pass compares them.
 */
#include "platform/physics/Triggers.h"

#include <algorithm>

#include "platform/core/Faults.h"
#include "platform/core/Node.h"

namespace {

// The count is taken before the first callback, so components added meanwhile are not told of this
// contact.
void Tell(const Node& node, void (Component::*callback)(Collider&), Collider& other) {
    // By index, because a callback may add components.
    for (std::size_t i = 0, count = node.Components().size(); i < count; ++i) {
        Component& component = *node.Components()[i];
        if (component.IsRunning()) Guarded([&] { (component.*callback)(other); });
    }
}

}  // namespace

void Triggers::LetLayersMeet(Layer a, Layer b) {
    LayerMask& ofA = meets.at(a);
    LayerMask& ofB = meets.at(b);
    ofA |= MaskOf(b);
    ofB |= MaskOf(a);
}

void Triggers::Deliver(PhysicsWorld& world) {
    previous.swap(contacts);
    FindContacts(world);
    ReportDifference(world, previous, contacts, &Component::OnTriggerExit);
    ReportDifference(world, contacts, previous, &Component::OnTriggerEnter);
}

void Triggers::FindContacts(PhysicsWorld& world) {
    LayerMask involved = 0;
    ForEachLayer(world.Occupied(), [&](Layer layer) { involved |= meets[layer]; });
    world.CaptureAll(involved);

    contacts.clear();
    ForEachLayer(world.Occupied(), [&](Layer a) {
        ForEachLayer(meets[a] & world.Occupied(), [&](Layer b) {
            // With 3 colliders in one layer and 200 in the other, only the turn that starts from
            // the 3 goes on. Equal sizes are decided by the layer, and a layer paired with itself
            // comes up once and passes.
            ColliderSet& first = world.SetOf(a);
            ColliderSet& second = world.SetOf(b);
            // Each pair of layers comes up both ways round, and is searched from its smaller side.
            if (std::pair(first.Size(), a) <= std::pair(second.Size(), b)) FindContactsBetween(first, second);
        });
    });
    std::sort(contacts.begin(), contacts.end());
}

void Triggers::FindContactsBetween(ColliderSet& few, ColliderSet& many) {
    if (!few.GetBounds().Touches(many.GetBounds())) return;
    few.ForEach([&](const ColliderSet::Member& one, const Volume& volume) {
        many.ForEachTouching(volume, [&](const ColliderSet::Member& other, const Volume&) {
            // The lower serial goes first, so a contact has the same name whichever side was
            // searched. A collider that finds itself has equal serials and adds nothing.
            if (one.serial < other.serial) {
                contacts.push_back({{one.serial, other.serial}, one.collider, other.collider});
            } else if (&few != &many) {  // Within one layer, the other has found this contact already.
                contacts.push_back({{other.serial, one.serial}, other.collider, one.collider});
            }
            return true;
        });
    });
}

void Triggers::ReportDifference(const PhysicsWorld& world, const std::vector<Contact>& these,
                                const std::vector<Contact>& those, Callback callback) {
    auto match = those.begin();
    for (const Contact& contact : these) {
        while (match != those.end() && *match < contact) ++match;
        if (match != those.end() && match->serials == contact.serials) continue;

        Collider* older = contact.older.Get();
        Collider* newer = contact.newer.Get();
        // An earlier callback may have destroyed or stopped either collider. This also means that
        // a contact which ended because a collider stopped running gets no exit call.
        if (!older || !world.StillRuns(*older, contact.serials.first)) continue;
        if (!newer || !world.StillRuns(*newer, contact.serials.second)) continue;
        Tell(older->GetNode(), callback, *newer);
        Tell(newer->GetNode(), callback, *older);
    }
}
