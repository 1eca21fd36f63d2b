#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Prefetch.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Engine.h"

namespace tarnwick {
namespace {

// A longer move in one step, 200 units a second, is a leap that touches nothing on the way.
constexpr float LONGEST_SWEEP = 4;
// Keeps the tree's sums finite.
constexpr float WORLD_REACH = 1e6f;

// The ground that a volume has covered on its way.
Area AreaOf(const Volume& volume, Vec3 motion) {
    const Bounds bounds = volume.bounds();
    const Vec3 min = glm::min(bounds.min, bounds.min - motion);
    const Vec3 max = glm::max(bounds.max, bounds.max - motion);
    return {{min.x, min.z}, {max.x, max.z}};
}

// False also for what is no number.
bool IsInWorld(const Volume& volume) {
    return Math::SqrLength(volume.center) + Math::SqrLength(volume.halfSize) <
           WORLD_REACH * WORLD_REACH;
}

}  // namespace

List<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length) {
    return PhysicsWorld::inst()->RaycastAll(origin, direction, length);
}

List<RayHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float length,
                                 std::initializer_list<std::string_view> bodyTags) {
    return PhysicsWorld::inst()->RaycastAll(origin, direction, length,
                                            std::span(bodyTags.begin(), bodyTags.size()));
}

PhysicsWorld::PhysicsWorld() {
    Engine::On(Phase::BEFORE_FIXED_STEP).Add(this, &PhysicsWorld::BeginStep);
    Engine::On(Phase::PHYSICS).Add(this, &PhysicsWorld::EndStep);
}

int PhysicsWorld::Add(Collider& collider) {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<int>(_entries.size()));
        _entries.emplace_back();
        _placed.emplace_back();
        _moving.emplace_back();
        _isMoved.push_back(false);
        _listeners.emplace_back();
        _hearing.emplace_back();
    }
    const int slot = _freeSlots.back();
    _freeSlots.pop_back();
    _entries[slot].collider = &collider;
    _moving[slot].object = &collider.object();
    _hearing[slot] = {.collider = &collider};
    _placed[slot].serial = ++_lastSerial;
    MarkMoved(slot);
    return slot;
}

void PhysicsWorld::Remove(int slot) {
    const Moving& moving = _moving[slot];
    if (moving.group) _moving[moving.group->Remove(moving.place)].place = moving.place;
    _moving[slot] = {};
    _entries[slot] = {};
    _placed[slot] = {};
    _hearing[slot] = {};
    _freeSlots.push_back(slot);
}

void PhysicsWorld::MarkMoved(int slot) {
    if (!std::exchange(_isMoved[slot], true)) _moved.push_back(slot);
}

void PhysicsWorld::FollowMoves() {
    for (size_t index = 0; index < _moved.size(); ++index) {
        // The slot's records, and halfway there the object that they point at.
        if (index + 2 * PREFETCH_AHEAD < _moved.size()) {
            const int ahead = _moved[index + 2 * PREFETCH_AHEAD];
            Prefetch(&_moving[ahead]);
            Prefetch(&_placed[ahead]);
        }
        if (index + PREFETCH_AHEAD < _moved.size())
            Prefetch(_moving[_moved[index + PREFETCH_AHEAD]].object, SceneObject::PLACE_BYTES);
        const int slot = _moved[index];
        _isMoved[slot] = false;
        // A slot freed since its move has no object, which spares a look at its entry.
        if (_moving[slot].object) Follow(slot);
    }
    _moved.clear();
}

void PhysicsWorld::Reshape(int slot, const ColliderShape& shape) { _moving[slot].shape = shape; }

void PhysicsWorld::Follow(int slot) {
    Moving& moving = _moving[slot];
    Placed& placed = _placed[slot];
    const bool isNew = !moving.group;
    // Its shape too is read anew, once all that enabled it is done.
    if (isNew) moving.shape = _entries[slot].collider->shape();
    const Vec3 before = placed.volume.center;
    placed.volume = moving.shape.In(*moving.object);
    if (!IsInWorld(placed.volume)) placed.volume = Volume::Point(Vec3(WORLD_REACH));

    if (isNew) {
        Entry& entry = _entries[slot];
        entry.rigidBody = entry.collider->rigidBody();
        entry.body = entry.collider->body();
        placed.bodyId = entry.body->id();
        moving.group = &GroupOf(entry.body->tag);
        moving.place = moving.group->Add(slot);
    } else if (_inStep) {
        placed.motion += placed.volume.center - before;
        if (Math::SqrLength(placed.motion) > LONGEST_SWEEP * LONGEST_SWEEP) placed.motion = Vec3(0);
        _swept.push_back(slot);
    }
    moving.group->SetArea(moving.place, AreaOf(placed.volume, placed.motion));
}

ColliderGroup& PhysicsWorld::GroupOf(const std::string& tag) {
    const auto found = std::ranges::find(_groups, tag, &ColliderGroup::tag);
    return found != _groups.end() ? *found : _groups.emplace_back(tag);
}

List<RayHit> PhysicsWorld::RaycastAll(Vec3 origin, Vec3 direction, float length,
                                      std::optional<std::span<const std::string_view>> bodyTags) {
    List<RayHit> hits;
    direction = Math::Normalized(direction);
    if (direction == Vec3(0) || !(length > 0) || _entries.empty()) return hits;
    FollowMoves();

    const Vec3 ray = direction * std::min(length, WORLD_REACH);
    const Area area = AreaOf(Volume::Point(origin + ray), ray);
    const auto test = [&](int slot) {
        const auto inside = WhenTouching(Volume::Point(origin), direction, _placed[slot].volume);
        if (!inside || inside->begin < 0 || inside->begin > length) return;
        _rayHits.push_back(
            {_moving[slot].place,
             {_entries[slot].collider, origin + direction * inside->begin, inside->begin}});
    };
    // Those as near as each other come group by group, and in the order of the group.
    for (ColliderGroup& group : _groups) {
        if (bodyTags && std::ranges::find(*bodyTags, group.tag()) == bodyTags->end()) continue;
        _rayHits.clear();
        group.Search(area, test);
        std::ranges::sort(_rayHits, {}, &PlacedHit::place);
        for (const PlacedHit& each : _rayHits) hits.Add(each.hit);
    }
    if (hits.Count() > 1) hits.Sort([](auto& a, auto& b) { return a.distance < b.distance; });
    return hits;
}

// What was moved before the step has been put there, and is not swept.
void PhysicsWorld::BeginStep() {
    FollowMoves();
    _inStep = true;
}

void PhysicsWorld::EndStep() {
    FollowMoves();
    _inStep = false;
    FindContacts();
    for (const int slot : _swept) _placed[slot].motion = Vec3(0);
    _swept.clear();
    SendNotices();
}

void PhysicsWorld::FindContacts() {
    _lastContacts.swap(_contacts);
    _contacts.clear();
    _centers.clear();
    for (auto first = _groups.begin(); first != _groups.end(); ++first) {
        if (first->tag().empty()) FindContacts(*first, *first);
        for (auto second = first + 1; second != _groups.end(); ++second) {
            const bool firstIsLarger = first->members().size() >= second->members().size();
            FindContacts(firstIsLarger ? *second : *first, firstIsLarger ? *first : *second);
        }
    }
    SortByKey(_contacts);

    // Both in the order of their keys, so one walk tells which are new and which have ended.
    _ended.clear();
    size_t last = 0;
    for (Contact& contact : _contacts) {
        while (last < _lastContacts.size() && _lastContacts[last].key() < contact.key())
            _ended.push_back(last++);
        contact.isNew = last == _lastContacts.size() || _lastContacts[last].key() != contact.key();
        if (!contact.isNew) ++last;
    }
    while (last < _lastContacts.size()) _ended.push_back(last++);
}

// The keys are sorted a byte at a time, from the lowest, past the bytes that they all share; then
// the contacts follow them. Keys are unique, so the order is the same as any sort's.
void PhysicsWorld::SortByKey(std::vector<Contact>& contacts) {
    constexpr int BYTE = 8;
    _keys.clear();
    uint64_t varies = 0;
    for (size_t index = 0; index < contacts.size(); ++index) {
        _keys.push_back({contacts[index].key(), index});
        varies |= _keys.back().first ^ _keys.front().first;
    }
    _sortedKeys.resize(_keys.size());
    for (int shift = 0; shift < 64; shift += BYTE) {
        if ((varies >> shift & 0xff) == 0) continue;
        std::array<size_t, 257> starts{};
        for (const auto& each : _keys) ++starts[(each.first >> shift & 0xff) + 1];
        for (size_t byte = 1; byte < starts.size(); ++byte) starts[byte] += starts[byte - 1];
        for (const auto& each : _keys) _sortedKeys[starts[each.first >> shift & 0xff]++] = each;
        _keys.swap(_sortedKeys);
    }
    _sorted.clear();
    for (const auto& [key, index] : _keys) _sorted.push_back(contacts[index]);
    contacts.swap(_sorted);
}

// The few look among the many: a few searches of a large tree cost less than a crowd of searches
// of a small one.
void PhysicsWorld::FindContacts(const ColliderGroup& few, ColliderGroup& many) {
    if (many.members().empty()) return;
    for (const ColliderGroup::Member& member : few.members()) {
        if (member.proxy == b2_nullNode) continue;
        many.Search(few.AreaOf(member), [&](int slot) {
            if (&many != &few || member.slot < slot) Test(member.slot, slot);
        });
    }
}

void PhysicsWorld::Test(int slot, int otherSlot) {
    if (_placed[slot].serial > _placed[otherSlot].serial) std::swap(slot, otherSlot);
    const Placed& older = _placed[slot];
    const Placed& newer = _placed[otherSlot];
    if (older.bodyId == newer.bodyId) return;

    // Backwards in time, from where they are now (0) to where they were as the step began (1).
    // Of those that touched all through the step, only that is needed.
    const auto touching =
        WhenTouching(older.volume, newer.motion - older.motion, newer.volume, {0, 1});
    if (!touching || touching->end < 0) return;
    const bool touchNow = touching->begin <= 0;
    // What touched already as the step began is only leaving, like a bullet off a wall.
    if (!touchNow && touching->end >= 1) return;

    Contact contact{{slot, older.serial}, {otherSlot, newer.serial}};
    contact.time = Math::Clamp01(1 - touching->end);
    contact.found = static_cast<uint32_t>(_centers.size());
    _centers.emplace_back(older.volume.center, newer.volume.center);
    _contacts.push_back(contact);
}

// An earlier notice has put one of them elsewhere: a bounced bullet never gets behind the wall.
bool PhysicsWorld::WasTurnedAway(const Contact& contact) const {
    const Moving& older = _moving[contact.older.slot];
    const Moving& newer = _moving[contact.newer.slot];
    const Volume olderNow = older.shape.In(*older.object);
    const Volume newerNow = newer.shape.In(*newer.object);
    const bool displaced = olderNow.center != _centers[contact.found].first ||
                           newerNow.center != _centers[contact.found].second;
    return displaced && !WhenTouching(olderNow, Vec3(0), newerNow);
}

void PhysicsWorld::SendNotices() {
    for (const size_t ended : _ended) Notify(_lastContacts[ended], ON_EXIT);
    // In the order in which they met, and then of their keys. Most have touched since the step
    // began and are in order already, so only the others are sorted.
    _later.clear();
    for (size_t index = 0; index < _contacts.size(); ++index) {
        if (_contacts[index].time != 0) _later.push_back(index);
    }
    std::ranges::sort(_later, {}, [&](size_t index) {
        return std::pair(_contacts[index].time, _contacts[index].key());
    });
    const auto tell = [&](Contact& contact) {
        if (!IsPresent(contact.older) || !IsPresent(contact.newer)) return;
        if (contact.isNew && WasTurnedAway(contact)) {
            contact.turnedAway = true;
        } else {
            Notify(contact, contact.isNew ? ON_ENTER : ON_STAY);
        }
    };
    for (Contact& contact : _contacts) {
        if (contact.time == 0) tell(contact);
    }
    for (const size_t index : _later) tell(_contacts[index]);
    std::erase_if(_contacts, [](const Contact& contact) { return contact.turnedAway; });
}

// The second side hears of it even if the first has pooled itself in answer.
void PhysicsWorld::Notify(const Contact& contact, Notice notice) {
    if (!IsPresent(contact.older) || !IsPresent(contact.newer)) return;
    Collider& older = *_hearing[contact.older.slot].collider;
    Notify(contact.older, *_hearing[contact.newer.slot].collider, notice);
    Notify(contact.newer, older, notice);
}

void PhysicsWorld::Notify(Side side, Collider& other, Notice notice) {
    if (!IsPresent(side)) return;
    const bool known = IsKnown(_hearing[side.slot]);
    if (known && !(_hearing[side.slot].heard & notice.heardAs)) return;
    Collider* collider = _entries[side.slot].collider;
    const Component* rigidBody = _entries[side.slot].rigidBody.Get();
    const SceneObject& object = collider->object();
    const SceneObject* body = _entries[side.slot].body.Get();
    auto& [own, ofBody] = _listeners[side.slot];
    if (!known && body == &object) {
        // Learnt before any of them is told, since what they do may take the slot.
        Refresh(object, own, collider, rigidBody);
        uint8_t heard = 0;
        for (const Listeners::Listener& listener : own.list)
            heard |= listener.behaviour->heardNotices();
        _hearing[side.slot] = {collider, &object, own.version, own.regained, heard};
        if (!(heard & notice.heardAs)) return;
    }
    Tell(object, own, collider, rigidBody, other, notice);
    if (body && body != &object) Tell(*body, ofBody, collider, rigidBody, other, notice);
}

bool PhysicsWorld::IsKnown(const Hearing& hearing) {
    return hearing.object && hearing.regained == Component::noticesRegained() &&
           hearing.object->componentsVersion() == hearing.version;
}

const PhysicsWorld::Notice PhysicsWorld::ON_ENTER{&Behaviour::OnTriggerEnter, TriggerNotice::ENTER};
const PhysicsWorld::Notice PhysicsWorld::ON_STAY{&Behaviour::OnTriggerStay, TriggerNotice::STAY};
const PhysicsWorld::Notice PhysicsWorld::ON_EXIT{&Behaviour::OnTriggerExit, TriggerNotice::EXIT};

// Finding the behaviours among the components anew for each notice would cost more than the
// notices themselves. The list is only walked while the components stay as they were, and leaves
// out those that hear none of the notices.
void PhysicsWorld::Refresh(const SceneObject& object, Listeners& listeners,
                           const Component* collider, const Component* rigidBody) const {
    const uint32_t version = object.componentsVersion();
    const uint32_t regained = Component::noticesRegained();
    if (listeners.objectId == object.id() && listeners.version == version &&
        listeners.regained == regained)
        return;
    listeners.list.clear();
    size_t index = 0;
    object.ForComponents([&](Component& component) {
        auto* behaviour = CastComponent<Behaviour>(&component);
        if (behaviour && component.heardNotices() && &component != collider &&
            &component != rigidBody)
            listeners.list.push_back({static_cast<uint32_t>(index), behaviour});
        ++index;
    });
    listeners.objectId = object.id();
    listeners.version = version;
    listeners.regained = regained;
}

void PhysicsWorld::Tell(const SceneObject& object, Listeners& listeners, const Component* collider,
                        const Component* rigidBody, Collider& other, Notice notice) {
    const auto tell = [&](Component& component) {
        if (&component == collider || &component == rigidBody) return;
        if (!(component.heardNotices() & notice.heardAs)) return;
        auto* behaviour = CastComponent<Behaviour>(&component);
        if (!behaviour || !behaviour->IsRunning()) return;
        GuardStep(component, "trigger", [&] { (behaviour->*notice.call)(other); });
    };
    Refresh(object, listeners, collider, rigidBody);
    const uint32_t version = listeners.version;
    for (const Listeners::Listener& listener : listeners.list) {
        if (!(listener.behaviour->heardNotices() & notice.heardAs)) continue;
        if (listener.behaviour->IsRunning()) {
            GuardStep(*listener.behaviour, "trigger",
                      [&] { (listener.behaviour->*notice.call)(other); });
        }
        // A notice that added or removed components hands the rest of the walk to the object.
        if (object.componentsVersion() != version) {
            object.ForComponents(tell, object.IndexAfter(listener.index, listener.behaviour));
            return;
        }
    }
}

}  // namespace tarnwick
