#include "engine/physics/Physics.h"

#include <random>

#include "engine/core/Time.h"
#include "engine/draw/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

// Flies at a pace a step, and notes "+" for entering, "=" for staying and "-" for leaving.
class Probe : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override {
        notes += "+" + other.body().name;
        if (onEnter) onEnter();
    }
    void OnTriggerStay(Collider& other) override { notes += "=" + other.body().name; }
    void OnTriggerExit(Collider& other) override { notes += "-" + other.body().name; }

    Vec3 pace{0};
    std::function<void()> onEnter;
    std::string notes;

private:
    void OnFixedStep() override { object().Translate(pace); }
};

template <class Shape = BoxCollider, class... Size>
Ref<Probe> Place(const std::string& name, const std::string& tag, Vec3 position, Size... size) {
    const Ref<SceneObject> object = SceneObject::Create(name);
    object->tag = tag;
    object->SetPosition(position);
    object->Add<Shape>(size...);
    return object->Add<Probe>();
}

void Steps(int count = 1) {
    while (count-- > 0) Engine::Step(Time::FIXED_STEP * 1.0001);
}

std::string NamesHit(Vec3 origin, Vec3 direction, float length) {
    std::string names;
    for (const RayHit& hit : Physics::RaycastAll(origin, direction, length))
        names += hit.object().name;
    return names;
}

TEST(PhysicsTest, BothSidesHearOfEnteringStayingAndLeavingButKinDoNot) {
    const auto hero = Place<CapsuleCollider>("H", "Player", {0, 0, -9});
    const auto trap = Place("T", "Trap", {0, 0, 0});
    Place("U", "Trap", {0, 0, -1});
    Steps();
    hero->object().SetPosition({0, 0, 0.9f});
    Steps(2);
    hero->object().SetPosition({0, 4, 0.9f});
    Steps(2);
    EXPECT_EQ(hero->notes, "+T=T-T");
    EXPECT_EQ(trap->notes, "+H=H-H");
}

// Each notes only the notices that its class overrides, the last through its base.
class Leaver : public Behaviour {
public:
    void OnTriggerExit(Collider& other) override { notes += "-" + other.body().name; }
    std::string notes;
};
class Greeter : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { notes += "+" + other.body().name; }
    std::string notes;
};
class Deaf : public Behaviour {};
class LateGreeter : public Greeter {};
REGISTER_COMPONENT(Leaver);

TEST(PhysicsTest, ABehaviourIsToldWhatItsClassOverridesAndOneMadeBlindIsToldAll) {
    const Ref<SceneObject> trap = SceneObject::Create("T");
    trap->tag = "Trap";
    trap->Add<BoxCollider>();
    const auto leaver = trap->Add<Leaver>();
    const Ref<Component> deaf = trap->Add<Deaf>();
    const auto late = trap->Add<LateGreeter>();
    const Ref<Component> named = ComponentRegistry::AddTo(*trap, "Leaver");
    trap->Attach(std::make_unique<Leaver>());
    const Ref<Leaver> blind = trap->FindAll<Leaver>().back();
    const auto probe = trap->Add<Probe>();
    EXPECT_EQ(leaver->heardNotices(), TriggerNotice::EXIT);
    EXPECT_EQ(deaf->heardNotices(), 0);
    EXPECT_EQ(late->heardNotices(), TriggerNotice::ENTER);
    EXPECT_EQ(named->heardNotices(), TriggerNotice::EXIT);
    EXPECT_EQ(blind->heardNotices(), TriggerNotice::ALL);
    EXPECT_EQ(probe->heardNotices(), TriggerNotice::ALL);

    const auto hero = Place<CapsuleCollider>("H", "Player", {0, 0, -9});
    Steps();
    hero->object().SetPosition({0, 0, 0.9f});
    Steps(2);
    hero->object().SetPosition({0, 4, 0.9f});
    Steps(2);
    EXPECT_EQ(leaver->notes, "-H");
    EXPECT_EQ(late->notes, "+H");
    EXPECT_EQ(named.As<Leaver>()->notes, "-H");
    EXPECT_EQ(blind->notes, "-H");
    EXPECT_EQ(probe->notes, "+H=H-H");
    EXPECT_EQ(hero->notes, "+T=T-T");
}

// One that can be told to stop hearing some of its notices.
template <class T>
class Choosy : public T {
public:
    using T::HearOnly;
};

TEST(PhysicsTest, ABehaviourThatStopsHearingANoticeMissesOnlyThatOneUntilItHearsItAgain) {
    const auto still = Place("S", "Enemy", {0, 0, 0});
    const Ref<SceneObject> bullet = SceneObject::Create("b");
    bullet->tag = "Bullet";
    bullet->SetPosition({0, 0, -9});
    bullet->Add<SphereCollider>();
    bullet->Add<RigidBody>();
    const auto choosy = bullet->Add<Choosy<Probe>>();
    const auto leaver = bullet->Add<Choosy<Leaver>>();
    choosy->HearOnly(TriggerNotice::ENTER | TriggerNotice::EXIT);
    // Not beyond what its class hears.
    leaver->HearOnly(TriggerNotice::ALL);
    EXPECT_EQ(leaver->heardNotices(), TriggerNotice::EXIT);
    Steps();
    bullet->SetPosition({0, 0, 0.2f});
    Steps(3);
    EXPECT_EQ(choosy->notes, "+S");

    choosy->HearOnly(TriggerNotice::ALL);
    Steps();
    EXPECT_EQ(choosy->notes, "+S=S");

    choosy->HearOnly(0);
    Steps();
    // One that joins an object whose behaviours heard nothing hears at once.
    const auto newcomer = bullet->Add<Probe>();
    Steps();
    bullet->SetPosition({0, 4, 0});
    Steps();
    EXPECT_EQ(choosy->notes, "+S=S");
    EXPECT_EQ(newcomer->notes, "=S-S");
    EXPECT_EQ(leaver->notes, "-S");
    EXPECT_EQ(still->notes, "+b=b=b=b=b=b-b");
}

TEST(PhysicsTest, PoolingForgetsContactsAndDropsQueuedNotices) {
    const auto first = Place("A", "Enemy", {0, 0, 0});
    const auto second = Place("B", "Enemy", {0.1f, 0, 0});
    const auto bullet = Place<SphereCollider>("b", "Bullet", {0, 0, 0});
    bullet->onEnter = [&] { bullet->object().SetActive(false); };
    Steps();
    bullet->object().SetActive(true);
    Steps(2);
    EXPECT_EQ(bullet->notes, "+A+A");
    EXPECT_EQ(first->notes, "+b+b");
    EXPECT_EQ(second->notes, "");
}

TEST(PhysicsTest, AFastBulletEntersWhatItPassesNearestFirst) {
    Place("F", "Enemy", {0, 0, 2}, Vec3(1, 1, 0.1f));
    Place("N", "Obstacle", {0, 0, 1}, Vec3(1, 1, 0.1f));
    Place("Beside", "Enemy", {0.7f, 0, 1.5f});
    const auto bullet = Place<SphereCollider>("b", "Bullet", {0, 0, 0}, 0.1f);
    bullet->pace = {0, 0, 3};
    Steps(2);
    EXPECT_EQ(bullet->notes, "+N+F-F-N");
}

TEST(PhysicsTest, ABouncedBulletMeetsNeitherWhatIsBehindTheWallNorItsNextStone) {
    Place("W", "Obstacle", {0, 0, 1.5f});
    Place("Next", "Obstacle", {1, 0, 1.5f});
    const auto behind = Place("E", "Enemy", {0, 0, 2.6f});
    const auto bullet = Place<SphereCollider>("b", "Bullet", {0.3f, 0, 0}, 0.1f);
    bullet->pace = {0, 0, 2.5f};
    bullet->onEnter = [&] {
        bullet->object().SetPosition({0.5f, 0, 1});
        bullet->pace = -bullet->pace;
    };
    Steps(3);
    EXPECT_EQ(bullet->notes, "+W-W");
    EXPECT_EQ(behind->notes, "");
}

TEST(PhysicsTest, ARigidBodyHearsForItsChildrenAndSpeaksForThem) {
    const Ref<SceneObject> body = SceneObject::Create("Body");
    body->Add<RigidBody>();
    const auto listener = body->Add<Probe>();
    SceneObject::Create("Arm", body)->Add<BoxCollider>();
    const auto leg = SceneObject::Create("Leg", body)->Add<BoxCollider>();
    leg->SetCenter({0.8f, 0, 0});
    const auto visitor = Place("V", "", {1.5f, 0, 0});
    Steps();
    EXPECT_EQ(listener->notes, "+V");
    EXPECT_EQ(visitor->notes, "+Body");
    EXPECT_EQ(leg->Find<Probe>(), listener);
}

TEST(PhysicsTest, RaysSeeThisFramesMovesAndSkipWhatTheyStartIn) {
    Place("I", "Enemy", {0, 0, 0});
    const auto wall = Place("W", "Obstacle", {0, 0, 5});
    Place<SphereCollider>("S", "Enemy", {0, 0, 3});
    Place("High", "Enemy", {0, 2, 4});
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, {0, 0, 7}, 10), "SW");
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, {0, 0, 7}, 4.4f), "S");
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, {0, 0, 0}, 10), "");

    wall->object().SetPosition({2, 0, 3});
    wall->object().SetEulerAngles({0, 45, 0});
    wall->object().SetLocalScale({0.01f, 1, 8});
    const List<RayHit> hits = Physics::RaycastAll({0, 0.3f, 0}, Math::FORWARD, 2);
    ASSERT_EQ(hits.Count(), 1);
    EXPECT_NEAR(hits[0].point.z, 1, 0.01);

    wall->object().Get<Collider>()->SetEnabled(false);
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 10), "S");
}

// A tap finds what is drawn under the finger, through either lens.
TEST(PhysicsTest, ARayFromAScreenPointMeetsWhatTheCameraShowsThere) {
    const auto camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->object().SetPosition({0, 20, -14});
    camera->object().SetEulerAngles({55, 0, 0});
    Place("Bubble", "Bubble", {2, 1.5f, 3});
    Place("Table", "Obstacle", {-3, 0, 6}, Vec3(2, 1, 2));
    for (const bool orthographic : {true, false}) {
        camera->orthographic = orthographic;
        const auto hits = [&](Vec3 world) {
            const Ray ray = camera->ScreenPointToRay(Vec2(camera->WorldToScreenPoint(world)));
            EXPECT_NEAR(Math::Length(ray.direction), 1, 1e-5f);
            std::string names;
            for (const RayHit& hit : Physics::RaycastAll(ray.origin, ray.direction, 60))
                names += hit.object().name;
            return names;
        };
        EXPECT_EQ(hits({2, 1.5f, 3}), "Bubble") << orthographic;
        EXPECT_EQ(hits({-3, 0.5f, 6}), "Table") << orthographic;
        EXPECT_EQ(hits({6, 0, 0}), "") << orthographic;
    }
}

// By the tag of the body, which a collider below it need not share; the order stays that of all.
TEST(PhysicsTest, RaysForSomeTagsMeetJustTheirsOfAllThatTheWholeRayMeets) {
    Place("A", "Obstacle", {0.5f, 0, 2});
    Place<SphereCollider>("b", "Bullet", {0, 0, 1});
    Place("C", "Enemy", {0, 0, 3});
    Place<SphereCollider>("d", "Bullet", {0, 0, 4});
    const Ref<SceneObject> gate = SceneObject::Create("Gate");
    gate->tag = "Obstacle";
    gate->Add<RigidBody>();
    const Ref<SceneObject> wing = SceneObject::Create("Wing", gate);
    wing->SetPosition({0, 0, 5});
    wing->Add<BoxCollider>();
    Place("T", "Trap", {-0.5f, 0, 2});
    Steps();
    // Moves since the last step count here as well.
    Place("E", "Enemy", {0, 0, 2.5f})->object().SetPosition({0, 0, 4.5f});

    const auto names = [](std::initializer_list<std::string_view> tags) {
        std::string names;
        for (const RayHit& hit : Physics::RaycastAll({0, 0.3f, 0}, Math::FORWARD, 10, tags))
            names += hit.object().name;
        return names;
    };
    ASSERT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 10), "bATCdEWing");
    EXPECT_EQ(names({"Obstacle", "Trap"}), "ATWing");
    EXPECT_EQ(names({"Enemy"}), "CE");
    EXPECT_EQ(names({"Bullet", "Obstacle"}), "bAdWing");
    EXPECT_EQ(names({"Nobody"}), "");
    EXPECT_EQ(names({}), "");
}

TEST(PhysicsTest, RaysAndContactsMeetAColliderAsItsLastChangeLeftIt) {
    const auto ball = Place<SphereCollider>("S", "Enemy", {0, 0, 3});
    const auto box = Place("B", "Enemy", {0, 0, 6});
    const auto pill = Place<CapsuleCollider>("C", "Enemy", {0, 0, 9});
    const auto bullet = Place<SphereCollider>("b", "Bullet", {0, 0, 4.05f}, 0.1f);
    Steps();
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 2.4f), "");
    EXPECT_EQ(NamesHit({0, 0.8f, 8}, Math::FORWARD, 10), "C");
    ball->object().Get<SphereCollider>()->SetRadius(1);
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 2.4f), "S");
    box->object().Get<BoxCollider>()->SetCenter({0, 0, -1});
    EXPECT_EQ(NamesHit({0, 0.3f, 3.5f}, Math::FORWARD, 1.2f), "B");
    box->object().Get<BoxCollider>()->SetSize({1, 1, 3});
    pill->object().Get<CapsuleCollider>()->SetHeight(0.2f);
    EXPECT_EQ(NamesHit({0, 0.3f, 6}, Math::FORWARD, 10), "C");
    EXPECT_EQ(NamesHit({0, 0.8f, 8}, Math::FORWARD, 10), "");
    Steps();
    EXPECT_EQ(bullet->notes, "+S+B");
}

TEST(PhysicsTest, AColliderFindsItsBodyAnewWhenTheWayUpChanges) {
    const Ref<SceneObject> top = SceneObject::Create("Top");
    const Ref<SceneObject> middle = SceneObject::Create("Middle", top);
    const auto collider = SceneObject::Create("Hand", middle)->Add<BoxCollider>();
    const auto name = [&] { return collider->body().name; };
    EXPECT_EQ(name(), "Hand");
    top->Add<RigidBody>();
    EXPECT_EQ(name(), "Top");
    middle->Add<RigidBody>();
    EXPECT_EQ(name(), "Middle");
    middle->Get<RigidBody>()->DestroyComponent();
    EXPECT_EQ(name(), "Top");
    middle->SetParent(nullptr);
    EXPECT_EQ(name(), "Hand");
    const Ref<SceneObject> other = SceneObject::Create("Other");
    other->Add<RigidBody>();
    middle->SetParent(other);
    EXPECT_EQ(name(), "Other");
    other->Get<RigidBody>()->DestroyComponent();
    EXPECT_EQ(name(), "Hand");
}

// Wherever they stand, and however the world has filed them.
TEST(PhysicsTest, RaysMeetThoseAsNearAsEachOtherInTheOrderInWhichTheyCame) {
    Place("A", "Obstacle", {0.5f, 0, 2});
    const auto second = Place("B", "Obstacle", {-0.5f, 0, 2});
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 5), "AB");
    second->object().SetPosition({-0.5f, 0, 12});
    second->object().SetPosition({-0.5f, 0, 2});
    EXPECT_EQ(NamesHit({0, 0.3f, 0}, Math::FORWARD, 5), "AB");
}

TEST(VolumeTest, ShapesTouchByTheirOutlinesNotByTheirBounds) {
    const Volume box{.halfSize = Vec3(1)};
    const auto ball = [](float at) { return Volume{{at, 0, at}, Vec3(1), {1, 0}, true}; };
    const auto diamond = [](float at) {
        return Volume{{at, 0, at}, Vec3(1), Math::Normalized(Vec2(1, 1))};
    };
    for (const auto shape : {+ball, +diamond}) {
        EXPECT_TRUE(WhenTouching(shape(1.69f), Vec3(0), box));
        EXPECT_FALSE(WhenTouching(box, Vec3(0), shape(1.72f)));
    }
}

// Contacts need only know whether two volumes touched all through a step, and those that do
// may stop looking early; whatever else they learn must be what the whole test tells.
TEST(VolumeTest, AStretchCutShortAgreesWithTheWholeOneWithinWhatWasAskedFor) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    const Stretch step{0, 1};
    int cutShort = 0;
    for (int round = 0; round < 5000; ++round) {
        const float turn = uniform(0, 6.3f);
        const Volume box{.center = {uniform(-1, 1), 0, uniform(-1, 1)},
                         .halfSize = {uniform(0.2f, 1), 1, uniform(0.2f, 1)},
                         .right = {std::cos(turn), std::sin(turn)}};
        const Volume ball{
            .center = {uniform(-1.5f, 1.5f), uniform(-0.5f, 0.5f), uniform(-1.5f, 1.5f)},
            .halfSize = Vec3(uniform(0.05f, 0.4f)),
            .round = true};
        const Vec3 motion(uniform(-0.3f, 0.3f), 0, uniform(-0.3f, 0.3f));
        const auto whole = WhenTouching(box, motion, ball);
        const auto part = WhenTouching(box, motion, ball, step);
        ASSERT_EQ(whole.has_value(), part.has_value()) << round;
        if (!whole) continue;
        EXPECT_GE(part->begin, whole->begin) << round;
        EXPECT_LE(part->end, whole->end) << round;
        EXPECT_EQ(std::max(part->begin, step.begin), std::max(whole->begin, step.begin)) << round;
        EXPECT_EQ(std::min(part->end, step.end), std::min(whole->end, step.end)) << round;
        if (part->begin != whole->begin || part->end != whole->end) ++cutShort;
    }
    EXPECT_GT(cutShort, 0);
}

}  // namespace
}  // namespace tarnwick
