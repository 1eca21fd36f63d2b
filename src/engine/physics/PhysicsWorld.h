#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string_view>

#include "engine/core/Global.h"
#include "engine/physics/ColliderGroup.h"
#include "engine/physics/Physics.h"

namespace tarnwick {

class Behaviour;

// Keeps the running colliders, finds their contacts after each fixed step and sends the notices.
// Game code uses Collider.h and Physics.h.
class PhysicsWorld : public Owner, public Global<PhysicsWorld> {
public:
    PhysicsWorld();

    // The collider's slot, until it is removed.
    int Add(Collider& collider);
    void Remove(int slot);
    void MarkMoved(int slot);
    void Reshape(int slot, const ColliderShape& shape);

    // Searches only the groups of the tags, where given.
    List<RayHit> RaycastAll(Vec3 origin, Vec3 direction, float length,
                            std::optional<std::span<const std::string_view>> bodyTags = {});

private:
    struct Entry {
        Collider* collider = nullptr;
        Ref<SceneObject> body;
        Ref<RigidBody> rigidBody;
    };

    // What following a move reads of each slot, apart from its object: its collider's shape, as
    // the collider last told, and where its group files it.
    struct Moving {
        const SceneObject* object = nullptr;
        ColliderGroup* group = nullptr;
        int place = 0;
        ColliderShape shape;
    };

    // What the searches for contacts read of each slot, packed a cache line to a slot.
    struct alignas(64) Placed {
        Volume volume;
        // How it came here during the present fixed step.
        Vec3 motion{0};
        // New for each enabling, so that a pooled collider comes back a stranger; 0 when free.
        uint32_t serial = 0;
        // That of its body's object.
        int bodyId = 0;
    };

    struct Side {
        int slot;
        uint32_t serial;
    };

    // Small, since thousands are sorted and walked at every step.
    struct Contact {
        uint64_t key() const { return uint64_t{older.serial} << 32 | newer.serial; }

        Side older;
        Side newer;
        // When in the step they met, from 0 to 1.
        float time = 0;
        // Its place among the centers of this step's contacts.
        uint32_t found = 0;
        bool isNew = false;
        // By an earlier notice of the step, before they were told.
        bool turnedAway = false;
    };

    // The behaviours of one object whose classes hear any of a collider's notices, with their
    // places among its components, as they were at one version of them and of what any of them
    // hears.
    struct Listeners {
        struct Listener {
            uint32_t index;
            Behaviour* behaviour;
        };
        int objectId = 0;
        uint32_t version = 0;
        uint32_t regained = 0;
        std::vector<Listener> list;
    };

    // What a slot's listeners hear, so that a side that hears none of a notice is passed over
    // without a look at its objects and components: most contacts are bullets staying in those
    // that ignore them. Known only where the collider is on its body, and trusted while its
    // object's components stay as they were and no component has begun to hear more.
    struct Hearing {
        Collider* collider = nullptr;
        const SceneObject* object = nullptr;
        uint32_t version = 0;
        uint32_t regained = 0;
        uint8_t heard = 0;
    };

    // One of the three, and how a behaviour says that it hears it.
    struct Notice {
        void (Behaviour::*call)(Collider&);
        uint8_t heardAs;
    };
    static const Notice ON_ENTER;
    static const Notice ON_STAY;
    static const Notice ON_EXIT;

    struct PlacedHit {
        int place;
        RayHit hit;
    };

    void BeginStep();
    void EndStep();

    void FollowMoves();
    void Follow(int slot);
    ColliderGroup& GroupOf(const std::string& tag);

    void FindContacts();
    void SortByKey(std::vector<Contact>& contacts);
    void FindContacts(const ColliderGroup& few, ColliderGroup& many);
    void Test(int slot, int otherSlot);

    bool IsPresent(Side side) const { return _placed[side.slot].serial == side.serial; }
    bool WasTurnedAway(const Contact& contact) const;
    void SendNotices();
    void Notify(const Contact& contact, Notice notice);
    void Notify(Side side, Collider& other, Notice notice);
    static bool IsKnown(const Hearing& hearing);
    void Refresh(const SceneObject& object, Listeners& listeners, const Component* collider,
                 const Component* rigidBody) const;
    void Tell(const SceneObject& object, Listeners& listeners, const Component* collider,
              const Component* rigidBody, Collider& other, Notice notice);

    std::vector<Entry> _entries;
    std::vector<Placed> _placed;
    std::vector<Moving> _moving;
    // Whether each slot is among the moved, apart, since every move asks.
    std::vector<uint8_t> _isMoved;
    std::vector<int> _freeSlots;
    // For each slot, those of its collider's object and of its body. They outlive the collider
    // that filled them, so that a pooled one finds its own again, and they stay in place while
    // slots are added.
    std::deque<std::array<Listeners, 2>> _listeners;
    std::vector<Hearing> _hearing;
    std::vector<int> _moved;
    std::vector<int> _swept;
    std::deque<ColliderGroup> _groups;
    // This step's and the last step's, each in the order of their keys.
    std::vector<Contact> _contacts;
    std::vector<Contact> _lastContacts;
    // Where the older and the newer of each of this step's contacts were as it was found, in the
    // order found: only the few that are new need them.
    std::vector<std::pair<Vec3, Vec3>> _centers;
    // The places of last step's contacts that have ended, and of this step's that met during it.
    std::vector<size_t> _ended;
    std::vector<size_t> _later;
    std::vector<std::pair<uint64_t, size_t>> _keys;
    std::vector<std::pair<uint64_t, size_t>> _sortedKeys;
    std::vector<Contact> _sorted;
    std::vector<PlacedHit> _rayHits;
    uint32_t _lastSerial = 0;
    bool _inStep = false;
};

}  // namespace tarnwick
