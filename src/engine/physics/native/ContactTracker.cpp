/*
 * Compares the collider pairs that touch now with those remembered from the last update and calls
 * the matching enter, stay or exit hooks on both sides. Update lets AddManifold group Bullet's
 * points into pairs, assigns the phases, stores the new set in pairs_ and only then lets Dispatch
 * run hooks. Forget takes a leaving collider's pairs out of the same pairs_ and sends their exits
 * at once, so the two must agree on who reports an exit.
 */
#include "engine/physics/native/ContactTracker.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/native/BulletMath.h"
#include "engine/physics/native/NativeObjects.h"
#include "engine/physics/native/WorldQueries.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Points this close count as touching; Bullet keeps points a little apart
// from the surface before dropping them.
constexpr float kTouchDistance = 0.005f;

Vector3 VelocityOf(const Collider& collider) {
    if (const Rigidbody* body = collider.attachedRigidbody(); body != nullptr && body->native()) {
        // The solver has already changed the body's velocity when contacts are read, so the speed
        // of the impact has to come from the value saved before the step.
        return body->native()->velocityBeforeStep;
    }
    if (const auto* character = dynamic_cast<const CharacterController*>(&collider)) {
        return character->velocity();
    }
    return Vector3(0.0f);
}

// The behaviours that hear about a collider: those on its own object and, when
// the body sits on another object, those on the body's object.
std::vector<Ref<Behaviour>> ReceiversOf(Collider& collider) {
    std::vector<Ref<Behaviour>> receivers;
    auto collect = [&](const GameObject& object) {
        for (Behaviour* behaviour : object.GetComponents<Behaviour>()) {
            receivers.emplace_back(behaviour);
        }
    };
    collect(*collider.gameObject());
    if (Rigidbody* body = collider.attachedRigidbody();
        body != nullptr && body->gameObject() != collider.gameObject()) {
        collect(*body->gameObject());
    }
    return receivers;
}

// Turns the first collider's view into the second's by negating every directed quantity and
// swapping the collider roles; points and separations are the same from both sides. If the first
// moves at +3 m/s towards a resting second, fromFirst holds -3 and the mirror +3.
Collision Mirrored(const Collision& fromFirst, Collider& first) {
    Collision fromSecond;
    fromSecond.collider = &first;
    fromSecond.rigidbody = first.attachedRigidbody();
    fromSecond.relativeVelocity = -fromFirst.relativeVelocity;
    fromSecond.impulse = -fromFirst.impulse;
    for (const ContactPoint& contact : fromFirst.contacts) {
        ContactPoint mirrored = contact;
        mirrored.normal = -contact.normal;
        std::swap(mirrored.thisCollider, mirrored.otherCollider);
        fromSecond.contacts.push_back(mirrored);
    }
    return fromSecond;
}

}  // namespace

void ContactTracker::AddManifold(const btPersistentManifold& manifold,
                                 std::map<PairKey, Pair>& pairs) {
    for (int i = 0; i < manifold.getNumContacts(); ++i) {
        const btManifoldPoint& point = manifold.getContactPoint(i);
        // Penetrating points have a negative distance and pass; a point 0.02 apart is skipped, and
        // a pair with only such points counts as not touching.
        if (point.getDistance() > kTouchDistance) {
            continue;
        }
        // Resolved for each point rather than once per manifold, because a compound body holds
        // several colliders and the point's index tells which one touched.
        Collider* a = WorldQueries::Resolve(manifold.getBody0(), point.m_index0);
        Collider* b = WorldQueries::Resolve(manifold.getBody1(), point.m_index1);
        if (a == nullptr || b == nullptr || a == b) {
            continue;
        }
        // Bullet's normal points from the second object towards the first.
        Vector3 normalTowardsA = FromBullet(point.m_normalWorldOnB);
        // The lower instance ID goes first, so a pair has one key whichever way round Bullet lists
        // it. With IDs 7 and 4 the key becomes {4, 7} and the normal flips to keep pointing at the
        // new `a`. Without this, a lasting contact could look like an exit plus an enter.
        if (b->GetInstanceID() < a->GetInstanceID()) {
            std::swap(a, b);
            normalTowardsA = -normalTowardsA;
        }
        const PairKey key{a->GetInstanceID(), b->GetInstanceID()};
        auto [entry, created] = pairs.try_emplace(key);
        Pair& pair = entry->second;
        // The first accepted point fills in what holds for the whole pair; later points only add
        // contacts and impulse.
        if (created) {
            pair.first = a;
            pair.second = b;
            pair.trigger = a->isTrigger() || b->isTrigger();
            pair.fromFirst.collider = b;
            pair.fromFirst.rigidbody = b->attachedRigidbody();
            pair.fromFirst.relativeVelocity = VelocityOf(*b) - VelocityOf(*a);
        }
        // Trigger hooks receive just the other collider, so no points or impulse are gathered.
        if (pair.trigger) {
            continue;
        }
        ContactPoint contact;
        contact.point =
            FromBullet((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
        contact.normal = normalTowardsA;
        contact.separation = point.getDistance();
        contact.thisCollider = a;
        contact.otherCollider = b;
        pair.fromFirst.contacts.push_back(contact);
        // Sums the push on `a` over the pair's points; the mirrored view negates it.
        pair.fromFirst.impulse += normalTowardsA * static_cast<float>(point.getAppliedImpulse());
    }
}

void ContactTracker::Update(btDispatcher& dispatcher) {
    std::map<PairKey, Pair> current;
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        AddManifold(*dispatcher.getManifoldByIndexInternal(i), current);
    }
    std::vector<std::pair<Phase, Pair>> events;
    for (auto& [key, pair] : current) {
        // pairs_ still holds the previous set here, which is what tells a kept pair from a new
        // one.
        events.emplace_back(pairs_.contains(key) ? Phase::Stay : Phase::Enter, pair);
    }
    for (auto& [key, pair] : pairs_) {
        if (!current.contains(key)) {
            // An exit has no contact points, but its impulse and relative velocity remain those of
            // the last update in which the pair touched.
            pair.fromFirst.contacts.clear();
            events.emplace_back(Phase::Exit, pair);
        }
    }
    // Must come before any hook runs: a hook that ends in Forget then searches the new set, and
    // the loop below walks `events`, whose copies stay valid when pairs_ changes.
    pairs_ = std::move(current);
    for (auto& [phase, pair] : events) {
        // A hook may have switched a collider off; its exit was sent then.
        const bool stillTouching =
            pair.first && pair.second &&
            pairs_.contains({pair.first->GetInstanceID(), pair.second->GetInstanceID()});
        // Exits skip the lookup because their pairs have just left pairs_ and would fail it.
        if (phase == Phase::Exit || stillTouching) {
            Dispatch(phase, pair);
        }
    }
}

void ContactTracker::Forget(Collider& collider) {
    // The pairs are moved out before any hook is called, since a hook may reach Forget again and
    // change pairs_ in the middle of the walk. A nested call no longer finds these pairs, so each
    // exit is sent once.
    std::vector<Pair> ended;
    for (auto entry = pairs_.begin(); entry != pairs_.end();) {
        if (entry->second.first == &collider || entry->second.second == &collider) {
            entry->second.fromFirst.contacts.clear();
            ended.push_back(std::move(entry->second));
            entry = pairs_.erase(entry);
        } else {
            ++entry;
        }
    }
    for (Pair& pair : ended) {
        Dispatch(Phase::Exit, pair);
    }
}

void ContactTracker::Dispatch(Phase phase, Pair& pair) {
    if (!pair.first || !pair.second) {
        return;
    }
    Collider& first = *pair.first;
    Collider& second = *pair.second;
    // Both receiver lists are fixed before the first hook, so hooks that add or remove components
    // do not disturb the loops.
    std::vector<Ref<Behaviour>> firstReceivers = ReceiversOf(first);
    std::vector<Ref<Behaviour>> secondReceivers = ReceiversOf(second);
    const Collision fromSecond = pair.trigger ? Collision{} : Mirrored(pair.fromFirst, first);

    auto deliver = [&](std::vector<Ref<Behaviour>>& receivers, const Ref<Collider>& other,
                       const Collision& collision) {
        for (Ref<Behaviour>& receiver : receivers) {
            // Tested again right before each call, because the hooks already run may have disabled
            // this receiver or affected the other collider.
            if (!receiver || !receiver->isActiveAndEnabled() || !other) {
                continue;
            }
            if (pair.trigger) {
                switch (phase) {
                    case Phase::Enter:
                        receiver->OnTriggerEnter(*other);
                        break;
                    case Phase::Stay:
                        receiver->OnTriggerStay(*other);
                        break;
                    case Phase::Exit:
                        receiver->OnTriggerExit(*other);
                        break;
                }
                continue;
            }
            switch (phase) {
                case Phase::Enter:
                    receiver->OnCollisionEnter(collision);
                    break;
                case Phase::Stay:
                    receiver->OnCollisionStay(collision);
                    break;
                case Phase::Exit:
                    receiver->OnCollisionExit(collision);
                    break;
            }
        }
    };
    deliver(firstReceivers, pair.second, pair.fromFirst);
    deliver(secondReceivers, pair.first, fromSecond);
}

}  // namespace engine
