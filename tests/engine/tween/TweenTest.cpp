/*
 * Steps the engine by quarters of a second and checks the values, callbacks and lifetimes of
 * tweens. The fixture owns one object, one number to be tweened and a string in which callbacks
 * leave letters, so the order of calls can be read from the string.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "support/TestSupport.h"

namespace tarnwick {
namespace {

class TweenTest : public testing::Test {
protected:
    // The linear ease makes the value at each quarter easy to work out by hand.
    Tween Count(float to, float seconds) {
        const auto set = [this](float value) { _value = value; };
        return Tweens::To(
                   _owner, [this] { return _value; }, set, to, seconds)
            .SetEase(Ease::LINEAR);
    }
    std::function<void()> Note(char letter) {
        return [this, letter] { _notes += letter; };
    }
    // A quarter is exact in binary, so the sums of steps carry no rounding and values can be
    // compared for equality.
    static void Quarters(int count) {
        while (count-- > 0) Engine::Step(0.25);
    }

    Ref<SceneObject> _owner = SceneObject::Create("Owner");
    float _value = 0;
    std::string _notes;
};

TEST(EaseTest, EveryEaseHasANameAndRunsFromStartToEndWithoutALeap) {
    // Relies on IN_OUT_BOUNCE being the last ease; one added after it would go untested.
    for (int index = 0; index <= static_cast<int>(Ease::IN_OUT_BOUNCE); ++index) {
        const auto ease = static_cast<Ease>(index);
        EXPECT_EQ(ParseEase(EaseName(ease)), ease);
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.03)
                << EaseName(ease);
        }
    }
    // 1 - (1 - 0.5)^2 = 0.75.
    EXPECT_FLOAT_EQ(Eased(ParseEase("OutQuad"), 0.5f), 0.75f);
    EXPECT_GT(Eased(ParseEase("OutBack"), 0.7f), 1);
}

TEST_F(TweenTest, EachStepOfASequenceStartsFromWhereTheLastEnded) {
    const Tween sequence = Tweens::Sequence(_owner)
                               .Append(Count(10, 0.5f))
                               .Join(Tweens::Move(_owner, _owner, {4, 0, 0}, 0.25f))
                               .AppendInterval(0.25f)
                               .AppendCallback(Note('a'))
                               .Append(Count(20, 0.5f))
                               .OnComplete(Note('z'));
    Quarters(1);
    EXPECT_EQ(_value, 5);
    EXPECT_EQ(_owner->position().x, 4);
    // One second in, the second count is halfway through its run from 0.75 to 1.25. It gives 15
    // because its start of 10 is read when its turn comes; a start of 0 taken at building would
    // give 10.
    Quarters(3);
    EXPECT_EQ(_value, 15);
    EXPECT_EQ(_notes, "a");
    Quarters(2);
    EXPECT_EQ(_value, 20);
    EXPECT_EQ(_notes, "az");
    EXPECT_FALSE(sequence);
}

TEST_F(TweenTest, LoopsTurnBackAndALongFrameLosesNoCall) {
    Count(8, 0.5f).SetDelay(0.25f).SetLoops(2, LoopType::YOYO);
    Tweens::Sequence(_owner)
        .AppendCallback(Note('a'))
        .AppendInterval(0.1f)
        .AppendCallback(Note('b'))
        .SetLoops(3);
    Quarters(1);
    // Rounds begin at 0, 0.1 and 0.2 seconds, so one frame of 0.25 holds three a and two b. The
    // last b is due at 0.3.
    EXPECT_EQ(_notes, "ababa");
    // The delay used up the first quarter. The way up takes two more, and the second loop runs
    // back down in two.
    for (const float expected : {4, 8, 4, 0}) {
        Quarters(1);
        EXPECT_EQ(_value, expected);
    }
    EXPECT_EQ(_notes, "ababab");
    EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, NothingRunsAfterAKillTheOwnersEndOrAFault) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    Tweens::Sequence(_owner)
        .AppendCallback([this] { Tweens::Kill(_owner); })
        .AppendCallback(Note('a'))
        .OnComplete(Note('b'));
    Tweens::Sequence(other).AppendCallback([other] { other->Destroy(); }).AppendCallback(Note('c'));
    Tweens::Sequence(GameLifetime())
        .AppendCallback([] { Fail("broken"); })
        .AppendCallback(Note('d'));
    // Its owner is the game and not the object it scales, so it still completes after other has
    // been destroyed.
    Tweens::Scale(GameLifetime(), other, Vec3(2), 0.5f).OnComplete(Note('e'));
    Quarters(3);
    EXPECT_EQ(_notes, "e");
    ExpectErrors("broken");
}

TEST_F(TweenTest, KeepsItsOwnTimeAndCanBeAwaited) {
    const Tween tween = Count(4, 1);
    // The tween is passed as a parameter, which the coroutine copies into its own frame. A capture
    // would be lost with the temporary lambda.
    const RoutineHandle waiting =
        Routines::Start(_owner, [](Tween awaited) -> Routine { co_await awaited; }(tween));
    Time::SetScale(0);
    Quarters(1);
    EXPECT_EQ(_value, 0);
    // Free of the stopped game time and at double speed, each quarter now counts as half a second:
    // 4 * 0.5 = 2, and the next one ends both the tween and the wait.
    tween.SetUnscaled().SetTimeScale(2);
    Quarters(1);
    EXPECT_EQ(_value, 2);
    EXPECT_TRUE(waiting);
    Quarters(1);
    EXPECT_FALSE(waiting);
}

}  // namespace
}  // namespace tarnwick
