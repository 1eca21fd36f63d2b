/*
 * Turns a Primitive into points with normals and fades, joined by triangles. Surface::Of checks
 * the kind and size, finds the maker in KINDS, and has FadeDownwards set the fades from the
 * points' heights. The round kinds describe a profile of radii and heights, which Spun turns about
 * y and stretches to the size; Box lays its own rings, and Prism cuts its two faces with
 * Triangulated. Profiles depend on their direction: from the bottom up on the outside, or the
 * normals would point inwards.
 */
#include "engine/draw/Surface.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "engine/draw/Primitive.h"

namespace tarnwick {
namespace {

constexpr float HALF_TURN = Math::PI;
constexpr float QUARTER_TURN = HALF_TURN / 2;
// Two stretches of a profile that turn by more than some 50 degrees meet in a visible edge.
constexpr float SMOOTH_JOINT_COSINE = 0.64f;

// Radii and heights, from the bottom up.
using Profile = std::vector<Vec2>;

// Enough that no side strays more than about half a battle pixel from the true curve.
int SidesFor(float width, float detail) {
    constexpr float SIDES_AT_UNIT_WIDTH = 14;
    // Counting in pairs keeps the number even. At a detail of 1, a width of 1 gives 7 pairs, or 14
    // sides, and a width of 4 gives 28: four times the width only doubles the sides.
    const int pairs =
        static_cast<int>(std::lround(SIDES_AT_UNIT_WIDTH * detail * std::sqrt(width) / 2));
    return std::clamp(pairs * 2, detail > 1 ? 12 : 6, 48);
}

Vec2 OnCircle(float angle) { return {std::cos(angle), std::sin(angle)}; }
// Twice the signed area of the triangle, positive if it runs anticlockwise: (0,0), (1,0), (0,1)
// gives 1. Zero means that the three lie on a line.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }
// The unit normal to the right of the direction of travel: going up, (0,1), it is (1,0). The two
// points must differ, as a stretch without length has no direction to normalise.
Vec2 Outward(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

void AddArc(Profile& profile, Vec2 centre, Vec2 radii, float from, float to, int steps) {
    for (int i = 0; i <= steps; ++i) {
        const Vec2 point = centre + radii * OnCircle(from + (to - from) * i / steps);
        // A point that repeats the last one is dropped, so that two arcs can follow each other in
        // one profile and no stretch between them is without length.
        if (profile.empty() || glm::distance(point, profile.back()) > 1e-5f)
            profile.push_back(point);
    }
}

uint32_t NextIndex(const Surface& surface) { return static_cast<uint32_t>(surface.points.size()); }

// Joins two closed rings of points. Triangles without area are dropped later.
void JoinRings(Surface& surface, uint32_t lower, uint32_t upper, uint32_t count) {
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t next = (i + 1) % count;
        surface.triangles.push_back({lower + i, lower + next, upper + next});
        surface.triangles.push_back({lower + i, upper + next, upper + i});
    }
}

void AddQuad(Surface& surface, const std::array<Vec3, 4>& corners, Vec3 normal, float fade = 0) {
    const uint32_t first = NextIndex(surface);
    for (const Vec3& corner : corners) surface.points.push_back({corner, normal, fade});
    surface.triangles.push_back({first, first + 1, first + 2});
    surface.triangles.push_back({first, first + 2, first + 3});
}

// Spins a profile about y, then stretches it by `scale`.
Surface Spun(const Profile& profile, Vec3 scale, int sides) {
    Surface surface;
    const auto addRing = [&](Vec2 at, Vec2 normal) {
        for (int i = 0; i < sides; ++i) {
            const Vec2 round = OnCircle(2 * HALF_TURN * i / sides);
            // Angle 0 lies towards +z. Normals are divided by the scale where positions are
            // multiplied, which keeps them at right angles to a surface that is stretched
            // unevenly.
            surface.points.push_back(
                {Vec3(at.x * round.y, at.y, at.x * round.x) * scale,
                 Vec3(normal.x * round.y, normal.y, normal.x * round.x) / scale});
        }
    };
    // Says whether the last ring is shared with the next stretch. A smooth joint has one ring with
    // a blended normal; a sharp one gets a second ring in the same place, so that each side keeps
    // its own normal. A cylinder's wall and lid have normals (1,0) and (0,1), whose dot product of
    // 0 makes an edge.
    bool smooth = false;
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        const Vec2 normal = Outward(profile[i], profile[i + 1]);
        if (!smooth) addRing(profile[i], normal);
        // The last stretch has no successor. Its own normal reversed gives a dot product of -1,
        // which counts as sharp, so the final ring keeps its plain normal.
        const Vec2 next =
            i + 2 < profile.size() ? Outward(profile[i + 1], profile[i + 2]) : -normal;
        smooth = glm::dot(normal, next) > SMOOTH_JOINT_COSINE;
        addRing(profile[i + 1], smooth ? glm::normalize(normal + next) : normal);
        // The two newest rings are the ends of this stretch, whether the lower one was just added
        // or is shared with the stretch before.
        JoinRings(surface, NextIndex(surface) - 2 * sides, NextIndex(surface) - sides, sides);
    }
    return surface;
}

int SidesOf(const Primitive& shape, float detail) {
    // A number of sides given by the primitive overrides the detail, but fewer than 3 would
    // enclose nothing.
    return shape.sides > 0 ? std::max(shape.sides, 3)
                           : SidesFor(std::max(shape.size.x, shape.size.z), detail);
}

// 14 sides give 4 steps, and even the smallest counts give 2, so that a quarter never becomes a
// single straight slope.
int StepsPerQuarter(int sides) { return std::max(2, (sides + 2) / 4); }

Surface Ball(const Primitive& shape, float detail) {
    const int sides = SidesOf(shape, detail);
    Profile profile;
    AddArc(profile, {0, 0}, {0.5f, 0.5f}, -QUARTER_TURN, QUARTER_TURN, std::max(4, sides / 2));
    return Spun(profile, shape.size, sides);
}

Surface Dome(const Primitive& shape, float detail) {
    const int sides = SidesOf(shape, detail);
    // Starting on the axis closes the flat bottom. The arc then begins at the rim and rises the
    // full height of 1 to the top.
    Profile profile{{0, -0.5f}};
    AddArc(profile, {0, -0.5f}, {0.5f, 1}, 0, QUARTER_TURN, StepsPerQuarter(sides) + 1);
    return Spun(profile, shape.size, sides);
}

Surface Cone(const Primitive& shape, float detail) {
    return Spun({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, shape.size, SidesOf(shape, detail));
}

Surface Cylinder(const Primitive& shape, float detail) {
    // With a top of 0 the last two points of the profile below would coincide, and Outward would
    // have no direction for the lid.
    if (shape.top <= 0) return Cone(shape, detail);
    return Spun({{0, -0.5f}, {0.5f, -0.5f}, {0.5f * shape.top, 0.5f}, {0, 0.5f}}, shape.size,
                SidesOf(shape, detail));
}

Surface Capsule(const Primitive& shape, float detail) {
    const int sides = SidesOf(shape, detail);
    // The profile is stretched later, so the cap's height is a share of the whole. A width of 1
    // and a height of 2 give 0.25, which becomes half a unit, the same as the radius. If the shape
    // is no taller than it is wide, the caps meet in the middle and no straight wall is left.
    const float cap = std::min(0.5f, 0.5f * shape.size.x / shape.size.y);
    Profile profile;
    AddArc(profile, {0, cap - 0.5f}, {0.5f, cap}, -QUARTER_TURN, 0, StepsPerQuarter(sides));
    AddArc(profile, {0, 0.5f - cap}, {0.5f, cap}, 0, QUARTER_TURN, StepsPerQuarter(sides));
    return Spun(profile, shape.size, sides);
}

Surface Torus(const Primitive& shape, float detail) {
    // The radius is divided by the width because the profile is stretched afterwards. The tube's
    // outside stays at 0.5, and at the limit of 0.25 its inside reaches the axis and the hole
    // closes. The tube's height comes from the size's y instead.
    const float tube = std::min(0.25f, shape.round / shape.size.x);
    Profile profile;
    AddArc(profile, {0.5f - tube, 0}, {tube, 0.5f}, -HALF_TURN, HALF_TURN,
           std::max(8, SidesFor(shape.size.y, detail)));
    return Spun(profile, shape.size, SidesOf(shape, detail));
}

Surface Lathe(const Primitive& shape, float detail) {
    Profile profile(shape.points.begin(), shape.points.end());
    // Neighbours that are equal would make a stretch without direction. Points that recur further
    // along are kept, since a profile may return to where it was.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    if (profile.size() < 2) throw std::invalid_argument("a lathe needs two points or more");
    const float radius = std::ranges::max(profile, {}, [](Vec2 point) { return point.x; }).x;
    Primitive measured = shape;
    // A lathe's radii need not end at 0.5, so the sides are counted for its real width: a greatest
    // radius of 1.5 makes it 3 times as wide as its size says.
    measured.size *= 2 * std::abs(radius);
    return Spun(profile, shape.size, SidesOf(measured, detail));
}

// A ball cut into eighths, which are pushed apart into the corners.
Surface Box(const Primitive& shape, float detail) {
    const Vec3 half = shape.size / 2.0f;
    // Beyond half the shortest side, `half - radius` would turn negative and the corners would
    // cross over.
    const float radius = std::clamp(shape.round, 1e-3f, std::min({half.x, half.y, half.z}));
    // Steps in each rounded quarter. A radius of 0.08 at a detail of 1 gives 6 sides and so 1
    // step, with 8 points to a ring and 4 rings in all.
    const int steps = std::max(1, SidesFor(2 * radius, detail) / 4);
    const uint32_t ring = 4 * (steps + 1);

    Surface surface;
    for (int row = 0; row < 2 * (steps + 1); ++row) {
        const bool upper = row > steps;
        // Subtracting `upper` makes the two middle rows share the angle 0. They differ only in
        // which corners they are pushed to, and the strip between them forms the upright faces.
        // The columns repeat their angle in the same way where one quarter meets the next.
        const Vec2 rise = OnCircle(QUARTER_TURN * (row - steps - upper) / steps);
        for (uint32_t column = 0; column < ring; ++column) {
            const int quarter = column / (steps + 1);
            const Vec2 round = OnCircle(QUARTER_TURN * (column - quarter) / steps);
            const Vec3 normal(rise.x * round.x, rise.y, rise.x * round.y);
            // The quarters go round from +x +z to -x +z, -x -z and +x -z. Both signs and angles
            // must keep this order, or the rings would cross themselves.
            const Vec3 corner(quarter % 3 == 0 ? 1 : -1, upper ? 1 : -1, quarter < 2 ? 1 : -1);
            surface.points.push_back({corner * (half - radius) + normal * radius, normal});
        }
        if (row > 0) JoinRings(surface, (row - 1) * ring, row * ring, ring);
    }
    // In the first and last rings each quarter shrinks to a single corner, so one point from each
    // quarter is enough to close the bottom and the top with two triangles.
    const uint32_t quarter = ring / 4;
    for (const uint32_t pole : {0u, NextIndex(surface) - ring}) {
        surface.triangles.push_back({pole, pole + quarter, pole + 2 * quarter});
        surface.triangles.push_back({pole, pole + 2 * quarter, pole + 3 * quarter});
    }
    return surface;
}

// Cuts an anticlockwise outline into triangles, an ear at a time.
std::vector<std::array<uint32_t, 3>> Triangulated(const std::vector<Vec2>& outline) {
    // The indices of the points not yet cut off. Each ear removes one, so an outline of n points
    // gives n - 2 triangles.
    std::vector<uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<uint32_t, 3>> triangles;
    for (size_t i = 0; left.size() > 2;) {
        // A whole round without an ear means that nothing more can be cut, and the loop would
        // otherwise run past the end.
        if (i == left.size()) throw std::invalid_argument("the outline crosses itself");
        const std::array ear{left[(i + left.size() - 1) % left.size()], left[i],
                             left[(i + 1) % left.size()]};
        const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
        // Points are compared by value, so one that recurs at a corner of the ear does not block
        // it. A different point on the ear's edge does.
        const bool covered = std::ranges::any_of(outline, [&](Vec2 p) {
            return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                   Turn(c, a, p) >= 0;
        });
        // A negative turn is a dent, which cannot be an ear. Three points on a line are let
        // through: they add a triangle without area but use up the middle point.
        if (Turn(a, b, c) < 0 || covered) {
            ++i;
            continue;
        }
        triangles.push_back(ear);
        left.erase(left.begin() + i);
        // Cutting an ear can free one that was refused before, so the search starts again. A
        // square 0, 1, 2, 3 is cut into 3, 0, 1 and then 3, 1, 2.
        i = 0;
    }
    return triangles;
}

// An outline in x and y, as thick as the size's z.
Surface Prism(const Primitive& shape, float) {
    std::vector<Vec2> outline;
    for (const Vec2& point : shape.points) outline.push_back(point * Vec2(shape.size));
    if (outline.size() < 3) throw std::invalid_argument("a prism needs three points or more");
    // Twice the signed area, summed as a fan from the first point; dents cancel out. If it is
    // negative the outline runs clockwise and is reversed, as Triangulated and Outward both rely
    // on the other direction.
    float area = 0;
    for (size_t i = 2; i < outline.size(); ++i)
        area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);

    Surface surface;
    const float depth = shape.size.z / 2;
    for (const float side : {-1.0f, 1.0f}) {
        const uint32_t first = NextIndex(surface);
        for (const Vec2& point : outline)
            surface.points.push_back({Vec3(point, side * depth), {0, 0, side}});
        for (const auto& [a, b, c] : Triangulated(outline))
            surface.triangles.push_back({first + a, first + b, first + c});
    }
    // The walls have points of their own, because their normals differ from those of the two
    // faces. The last point joins up with the first.
    for (size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // A repeated point makes a side without length, which has no normal.
        if (a == b) continue;
        AddQuad(surface, {Vec3(a, -depth), Vec3(b, -depth), Vec3(b, depth), Vec3(a, depth)},
                Vec3(Outward(a, b), 0));
    }
    return surface;
}

// A shallow lens that faces +z, with no back: an eye or a marking for a handful of triangles.
Surface Spot(const Primitive& shape, float detail) {
    const int sides = std::max(8, SidesFor(std::max(shape.size.x, shape.size.y), 1.5f * detail));
    Surface surface =
        Spun({{0.5f, -0.5f}, {0, 0.5f}}, {shape.size.x, shape.size.z, shape.size.y}, sides);
    // Spun turns about y, so the lens is made lying down, with depth and height exchanged in its
    // scale. Swapping y and z stands it up. The shared normal then shades it as if it were flat,
    // whatever its bulge.
    for (auto& point : surface.points) {
        std::swap(point.position.y, point.position.z);
        point.normal = Math::FORWARD;
    }
    surface.closed = false;
    return surface;
}

Surface Disc(const Primitive& shape, float detail) {
    // The order from rim to centre makes the normal point up; the other way round it would point
    // down.
    Surface surface = Spun({{0.5f, 0}, {0, 0}}, shape.size, SidesOf(shape, detail));
    surface.closed = false;
    surface.flat = true;
    return surface;
}

// Squares on the ground, every other one in the fade colour.
Surface Checker(const Primitive& shape, float) {
    // Fractions are cut off, and there is at least one cell each way, which also keeps `corner`
    // from dividing by zero.
    const glm::ivec2 cells = glm::max(glm::ivec2(shape.cells), 1);
    const auto corner = [&](int column, int row) {
        return Vec3(float(column) / cells.x - 0.5f, 0, float(row) / cells.y - 0.5f) * shape.size;
    };
    Surface surface{.closed = false, .flat = true};
    for (int row = 0; row < cells.y; ++row) {
        for (int column = 0; column < cells.x; ++column) {
            AddQuad(surface,
                    {corner(column, row), corner(column + 1, row), corner(column + 1, row + 1),
                     corner(column, row + 1)},
                    Math::UP, (row + column) % 2);
        }
    }
    return surface;
}

void FadeDownwards(Surface& surface) {
    const auto [low, high] =
        std::ranges::minmax(surface.points, {}, [](const auto& point) { return point.position.y; });
    const float height = high.position.y - low.position.y;
    // A level surface has no lower end. Returning here also preserves the fades that Checker has
    // set for its squares.
    if (height <= 0) return;
    // The highest point gets 0 and the lowest 1, so halfway down is 0.5. This is measured on the
    // finished surface, before its primitive is placed in a node.
    for (auto& point : surface.points) point.fade = (high.position.y - point.position.y) / height;
}

struct Kind {
    std::string_view name;
    Surface (*make)(const Primitive&, float detail);
};

// The names that a primitive's `kind` may have. IsKind and Of both search this table, so a new
// kind needs its maker entered here. A quad is a checker that by default has a single cell.
constexpr Kind KINDS[] = {{"ball", Ball},         {"dome", Dome},       {"cone", Cone},
                          {"cylinder", Cylinder}, {"capsule", Capsule}, {"torus", Torus},
                          {"lathe", Lathe},       {"box", Box},         {"prism", Prism},
                          {"spot", Spot},         {"disc", Disc},       {"quad", Checker},
                          {"checker", Checker}};

}  // namespace

bool Surface::IsKind(std::string_view kind) {
    return std::ranges::find(KINDS, kind, &Kind::name) != std::end(KINDS);
}

Surface Surface::Of(const Primitive& primitive, float detail) {
    if (!IsKind(primitive.kind)) throw std::invalid_argument("there is no shape " + primitive.kind);
    // The makers divide by the size, for normals and for proportions, so a size of 0 is refused
    // before any of them runs.
    if (glm::any(glm::lessThanEqual(primitive.size, Vec3(0))))
        throw std::invalid_argument("a size must be above 0");
    Surface surface =
        std::ranges::find(KINDS, primitive.kind, &Kind::name)->make(primitive, detail);
    FadeDownwards(surface);
    return surface;
}

}  // namespace tarnwick
