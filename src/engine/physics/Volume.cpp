/*
 * Finds when two volumes overlap during a relative motion, as a stretch of its time. Each
 * condition for touching, such as the heights meeting, becomes a Stretch of its own, and Both
 * keeps the time in which two of them hold together. WhenTouching settles the heights first, then
 * hands the ground shapes to the test for their pairing. A stretch whose begin lies past its end
 * is empty and stands for no touch.
 */
#include "engine/physics/Volume.h"

#include <limits>

namespace tarnwick {
namespace {

constexpr float ENDLESS = std::numeric_limits<float>::infinity();
constexpr Stretch ALWAYS{-ENDLESS, ENDLESS};
constexpr Stretch NEVER{ENDLESS, -ENDLESS};

// A single moment is not empty, so a mere graze counts as touching.
bool IsEmpty(Stretch stretch) { return stretch.begin > stretch.end; }

bool Covers(Stretch stretch, Stretch other) {
    return stretch.begin <= other.begin && other.end <= stretch.end;
}

Stretch Both(Stretch a, Stretch b) { return {std::max(a.begin, b.begin), std::min(a.end, b.end)}; }

// For pieces of one convex shape, between which there can be no gap.
Stretch Either(Stretch a, Stretch b) {
    // An empty stretch must not reach the min and max: {0.6, 0.4} with {0.1, 0.2} would give {0.1,
    // 0.4}.
    if (IsEmpty(a)) return b;
    return IsEmpty(b) ? a : Stretch{std::min(a.begin, b.begin), std::max(a.end, b.end)};
}

// While offset + speed * t lies within `reach` of zero.
Stretch Within(float offset, float speed, float reach) {
    if (speed == 0) return std::abs(offset) <= reach ? ALWAYS : NEVER;
    // From -5 at speed 10 with reach 1, these are 0.4 and 0.6. A negative speed swaps them, hence
    // the min and max.
    const float first = (-reach - offset) / speed;
    const float second = (reach - offset) / speed;
    return {std::min(first, second), std::max(first, second)};
}

Stretch WithinCircle(Vec2 offset, Vec2 motion, float radius) {
    const float sqrSpeed = Math::SqrLength(motion);
    if (sqrSpeed == 0) return Math::SqrLength(offset) <= radius * radius ? ALWAYS : NEVER;
    // The moment of closest approach; half the chord through the circle lies on either side of it.
    // Offset (-5, 3), motion (10, 0) and radius 5 give 0.5 and a half of 0.4, so 0.1 to 0.9.
    const float nearest = -glm::dot(offset, motion) / sqrSpeed;
    const float sqrHalfChord = radius * radius - Math::SqrLength(offset + motion * nearest);
    if (sqrHalfChord < 0) return NEVER;
    const float half = std::sqrt(sqrHalfChord / sqrSpeed);
    return {nearest - half, nearest + half};
}

Vec2 ForwardOf(const Volume& box) { return {-box.right.y, box.right.x}; }

// Half the length of the box's shadow on the axis, provided that the axis and `right` have length
// 1.
float ReachAlong(const Volume& box, Vec2 axis) {
    return std::abs(glm::dot(box.right, axis)) * box.halfSize.x +
           std::abs(glm::dot(ForwardOf(box), axis)) * box.halfSize.z;
}

// Two rectangles touch while no side of either parts them.
Stretch BoxAndBox(Vec2 offset, Vec2 motion, const Volume& a, const Volume& b) {
    Stretch stretch = ALWAYS;
    for (const Vec2& axis : {a.right, ForwardOf(a), b.right, ForwardOf(b)}) {
        stretch = Both(stretch, Within(glm::dot(offset, axis), glm::dot(motion, axis),
                                       ReachAlong(a, axis) + ReachAlong(b, axis)));
    }
    return stretch;
}

// The circle's centre against the rectangle grown by its radius: a cross and four round corners.
// The corners only add to the cross, so one that covers enough stands for the whole.
Stretch CircleAndBox(Vec2 offset, Vec2 motion, float radius, const Volume& box, Stretch enough) {
    const auto local = [&](Vec2 v) { return Vec2(dot(v, box.right), dot(v, ForwardOf(box))); };
    offset = local(offset);
    motion = local(motion);
    const Vec2 half(box.halfSize.x, box.halfSize.z);
    const Vec2 grown = half + radius;
    const Stretch acrossGrown = Within(offset.x, motion.x, grown.x);
    const Stretch alongGrown = Within(offset.y, motion.y, grown.y);
    const Stretch roughly = Both(acrossGrown, alongGrown);
    // The grown rectangle holds the rounded one, so missing it settles the matter; with no radius
    // the two are the same.
    if (radius == 0 || IsEmpty(roughly)) return roughly;

    Stretch stretch = Either(Both(acrossGrown, Within(offset.y, motion.y, half.y)),
                             Both(Within(offset.x, motion.x, half.x), alongGrown));
    // An empty `enough` has to be ruled out first, as Covers would find {1, 0} inside {0.5, 0.6}.
    if (!IsEmpty(enough) && Covers(stretch, enough)) return stretch;
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
        stretch = Either(stretch, WithinCircle(offset - corner, motion, radius));
    }
    return stretch;
}

// All the shapes are symmetric about their centres, so the offset's sign does not matter.
Stretch OnTheGround(Vec2 offset, Vec2 motion, const Volume& a, const Volume& b, Stretch enough) {
    if (a.round && b.round) return WithinCircle(offset, motion, a.halfSize.x + b.halfSize.x);
    if (a.round) return CircleAndBox(offset, motion, a.halfSize.x, b, enough);
    if (b.round) return CircleAndBox(offset, motion, b.halfSize.x, a, enough);
    return BoxAndBox(offset, motion, a, b);
}

}  // namespace

Bounds Volume::bounds() const {
    const Vec3 reach = round
                           ? Vec3(halfSize.x, halfSize.y, halfSize.x)
                           : Vec3(ReachAlong(*this, {1, 0}), halfSize.y, ReachAlong(*this, {0, 1}));
    return {center - reach, center + reach};
}

std::optional<Stretch> WhenTouching(const Volume& moving, Vec3 motion, const Volume& still,
                                    Stretch enough) {
    // Only the offset between the two counts. The stretch is not cut to the motion: it can begin
    // before 0 or end after 1.
    const Vec3 offset = moving.center - still.center;
    Stretch stretch = Within(offset.y, motion.y, moving.halfSize.y + still.halfSize.y);
    if (IsEmpty(stretch)) return std::nullopt;
    stretch = Both(stretch,
                   OnTheGround({offset.x, offset.z}, {motion.x, motion.z}, moving, still, enough));
    return IsEmpty(stretch) ? std::nullopt : std::optional(stretch);
}

}  // namespace tarnwick
