/*
 * Bakes walkable ground with Recast and answers path queries on it with Detour. Bake rasterizes
 * the floor into a grid of columns, fills the boxes in as solid, strips and erodes what a walker
 * cannot use, and turns the rest into polygons that are packed into a Detour mesh. The mesh, its
 * query and its filter are stored together at the very end, so a bake that fails leaves nothing
 * baked. NearestPoint and FindPath read that stored result and search around a point with the same
 * extents; without a bake, the first returns its argument and the second an empty list.
 */
#include "engine/navigation/NavMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/Fault.h"

namespace tarnwick {
namespace {

// Both the node pool of the path search and the longest run of polygons that FindPath can hold.
constexpr int MAX_POLYGONS = 2048;
// A way with more corners than this is cut off there.
constexpr int MAX_CORNERS = 256;
// The most that Detour accepts in one polygon.
constexpr int VERTICES_PER_POLYGON = 6;
// How far from a point its ground is sought.
constexpr float SEARCH_EXTENTS[3] = {2, 4, 2};
constexpr unsigned char WALKABLE = RC_WALKABLE_AREA;
// Queries pass over polygons that share no flag with the filter, so Bake must put this on the
// walkable ones.
constexpr unsigned short WALKABLE_FLAG = 1;

// Lets unique_ptr call Recast's own free functions, so that the intermediate results are released
// when a step of Bake throws too.
template <class T, void (*Free)(T*)>
struct Freed {
    void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using Compact =
    std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using PolyDetail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The triangles of the floor and the boxes, and what each of them is.
struct Soup {
    // Takes the corners in order around the edge.
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, unsigned char area) {
        // Three floats make a vertex, so this is the index of the first new one: with 12 floats
        // stored, it is 4.
        const int first = static_cast<int>(vertices.size() / 3);
        for (const Vec3& v : {a, b, c, d}) vertices.insert(vertices.end(), {v.x, v.y, v.z});
        // Wound so that the face looks up, or out of its box.
        triangles.insert(triangles.end(),
                         {first, first + 2, first + 1, first, first + 3, first + 2});
        // Areas are kept for each triangle, not for each vertex, hence two.
        areas.insert(areas.end(), {area, area});
    }
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
};

// Triangles only make surfaces, so the columns of a box are filled, from its foot to its top, with
// what no one walks on.
void FillSolid(rcContext& context, rcHeightfield& field, const Bounds& box, int mergeThreshold) {
    // The column that a coordinate falls in: 1.25 past the origin with cells of 0.5 is column 2.
    const auto cell = [&](float value, float origin) {
        return static_cast<int>(std::floor((value - origin) / field.cs));
    };
    const auto height = [&](float value) {
        return static_cast<unsigned short>(
            std::clamp(static_cast<int>(std::floor((value - field.bmin[1]) / field.ch)), 0,
                       RC_SPAN_MAX_HEIGHT));
    };
    // Cells that the box merely touches count as covered: with cells of 0.5 and the origin at 0, a
    // box from 1 to 2 fills columns 2 to 4. The limits keep the loop inside the field.
    const int x0 = std::max(cell(box.min.x, field.bmin[0]), 0);
    const int x1 = std::min(cell(box.max.x, field.bmin[0]), field.width - 1);
    const int z0 = std::max(cell(box.min.z, field.bmin[2]), 0);
    const int z1 = std::min(cell(box.max.z, field.bmin[2]), field.height - 1);
    const unsigned short low = height(box.min.y);
    // At least one step high, so that a flat box still makes a span.
    const unsigned short high = std::max<unsigned short>(height(box.max.y), low + 1);
    for (int z = z0; z <= z1; ++z) {
        // Where spans merge and their tops differ by no more than mergeThreshold steps, Recast
        // keeps the larger area id, so a box that low leaves the floor under it walkable.
        for (int x = x0; x <= x1; ++x)
            rcAddSpan(&context, field, x, z, low, high, RC_NULL_AREA, mergeThreshold);
    }
}

void Require(bool done, const char* step) {
    if (!done) Fail("the walkable ground cannot be baked: {0} failed", step);
}

}  // namespace

// Owns the mesh and the query over it. The query refers to the mesh and so is freed first; either
// may be null when a bake stops halfway.
struct NavMesh::Baked {
    ~Baked() {
        if (query) dtFreeNavMeshQuery(query);
        if (mesh) dtFreeNavMesh(mesh);
    }

    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;
};

// Defined here because the unique_ptr member needs the complete Baked to delete it.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::Clear() { _baked.reset(); }
bool NavMesh::IsBaked() const { return _baked != nullptr; }

void NavMesh::Bake(const Bounds& floor, const List<Bounds>& obstacles, Shape shape) {
    Clear();
    Soup soup;
    // The floor is flat at the bottom of its box; the top of the box just widens the bounds.
    const float y = floor.min.y;
    soup.AddQuad({floor.min.x, y, floor.min.z}, {floor.max.x, y, floor.min.z},
                 {floor.max.x, y, floor.max.z}, {floor.min.x, y, floor.max.z}, WALKABLE);
    // The grid must also hold boxes that reach past the floor.
    Bounds all = floor;
    for (const Bounds& box : obstacles) {
        all.min = glm::min(all.min, box.min);
        all.max = glm::max(all.max, box.max);
    }

    rcConfig config{};
    config.cs = shape.cellSize;
    config.ch = shape.cellSize;
    config.walkableSlopeAngle = 45;
    // Recast counts in cells, and rounding up keeps the clearance from falling below the walker's
    // size. With cells of 0.25, a height of 1.8 becomes 8 cells and a radius of 0.4 becomes 2.
    config.walkableHeight = static_cast<int>(std::ceil(shape.agentHeight / config.ch));
    config.walkableClimb = 1;
    config.walkableRadius = static_cast<int>(std::ceil(shape.agentRadius / config.cs));
    // Twelve world units in cells: 48 with cells of 0.25.
    config.maxEdgeLen = static_cast<int>(12 / config.cs);
    config.maxSimplificationError = 1.3f;
    // Both areas are counted in cells, so a smaller cell size also shrinks the patches that are
    // dropped or merged.
    config.minRegionArea = 8;
    config.mergeRegionArea = 20;
    config.maxVertsPerPoly = VERTICES_PER_POLYGON;
    config.detailSampleDist = config.cs * 6;
    config.detailSampleMaxError = config.ch;
    // One cell of margin on every side, and the walker's height above the tallest box.
    const Vec3 low = all.min - Vec3(shape.cellSize);
    const Vec3 high = all.max + Vec3(shape.cellSize) + Vec3(0, shape.agentHeight, 0);
    // Copies three floats from the address of x, which needs x, y and z to lie next to each other.
    rcVcopy(config.bmin, &low.x);
    rcVcopy(config.bmax, &high.x);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    rcContext context(false);
    Heightfield solid(rcAllocHeightfield());
    // The allocation is tested first, so a null pointer is not dereferenced.
    Require(solid && rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin,
                                         config.bmax, config.cs, config.ch),
            "the height field");
    Require(rcRasterizeTriangles(&context, soup.vertices.data(),
                                 static_cast<int>(soup.vertices.size() / 3), soup.triangles.data(),
                                 soup.areas.data(), static_cast<int>(soup.areas.size()), *solid,
                                 config.walkableClimb),
            "rasterizing");
    // Must come before the filters and the erosion, so that they see the boxes and keep walkers
    // off their sides.
    for (const Bounds& box : obstacles) FillSolid(context, *solid, box, config.walkableClimb);
    // Runs before the other two filters, which may take back what this one marks walkable.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Compact compact(rcAllocCompactHeightfield());
    Require(compact && rcBuildCompactHeightfield(&context, config.walkableHeight,
                                                 config.walkableClimb, *solid, *compact),
            "compacting");
    // Pulls the ground back from boxes and edges by the walker's radius, so that queries can treat
    // the walker as a point. At 2 cells of radius, a gap 4 cells wide closes altogether.
    Require(rcErodeWalkableArea(&context, config.walkableRadius, *compact), "eroding");
    // The region step reads these distances, so they must be built first.
    Require(rcBuildDistanceField(&context, *compact), "the distance field");
    Require(rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea),
            "the regions");
    Contours contours(rcAllocContourSet());
    Require(contours && rcBuildContours(&context, *compact, config.maxSimplificationError,
                                        config.maxEdgeLen, *contours),
            "the contours");
    PolyMesh polygons(rcAllocPolyMesh());
    Require(polygons && rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons),
            "the polygons");
    PolyDetail detail(rcAllocPolyMeshDetail());
    // Samples heights from the compact field, which must still be alive here.
    Require(detail && rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist,
                                            config.detailSampleMaxError, *detail),
            "the detail");
    // Building polygons succeeds even with none, for example when the radius eats up the whole
    // floor.
    if (polygons->npolys == 0) Fail("no part of the floor can be walked");
    for (int i = 0; i < polygons->npolys; ++i) {
        if (polygons->areas[i] == WALKABLE) polygons->flags[i] = WALKABLE_FLAG;
    }

    // These fields point into the Recast results; packing copies them, so those results can go
    // when Bake returns.
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these in world units, unlike the cell counts in config, so the climb is
    // multiplied back by the cell height.
    params.walkableHeight = shape.agentHeight;
    params.walkableRadius = shape.agentRadius;
    params.walkableClimb = config.walkableClimb * config.ch;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&params, &data, &size), "packing the mesh");

    auto baked = std::make_unique<Baked>();
    baked->mesh = dtAllocNavMesh();
    // With this flag the mesh owns data once init succeeds; if it fails, data is still ours to
    // free.
    if (!baked->mesh || dtStatusFailed(baked->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Fail("the walkable ground cannot be baked: the mesh does not load");
    }
    baked->query = dtAllocNavMeshQuery();
    Require(baked->query && dtStatusSucceed(baked->query->init(baked->mesh, MAX_POLYGONS)),
            "the query");
    baked->filter.setIncludeFlags(WALKABLE_FLAG);
    _baked = std::move(baked);
}

Vec3 NavMesh::NearestPoint(Vec3 point) const {
    if (!_baked) return point;
    dtPolyRef polygon = 0;
    Vec3 nearest = point;
    const dtStatus status = _baked->query->findNearestPoly(&point.x, SEARCH_EXTENTS,
                                                           &_baked->filter, &polygon, &nearest.x);
    // The search can succeed and find no polygon, which leaves the reference at 0.
    return dtStatusSucceed(status) && polygon ? nearest : point;
}

List<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) const {
    List<Vec3> corners;
    if (!_baked) return corners;
    const dtNavMeshQuery& query = *_baked->query;
    dtPolyRef start = 0;
    dtPolyRef goal = 0;
    Vec3 startPoint = from;
    Vec3 goalPoint = to;
    // Both ends are moved onto the ground first, so the way starts at the walkable point nearest
    // to from, not at from itself.
    query.findNearestPoly(&from.x, SEARCH_EXTENTS, &_baked->filter, &start, &startPoint.x);
    query.findNearestPoly(&to.x, SEARCH_EXTENTS, &_baked->filter, &goal, &goalPoint.x);
    if (!start || !goal) return corners;

    std::array<dtPolyRef, MAX_POLYGONS> polygons{};
    int polygonCount = 0;
    // Gives the polygons to cross, in order; the corners are worked out from them below.
    query.findPath(start, goal, &startPoint.x, &goalPoint.x, &_baked->filter, polygons.data(),
                   &polygonCount, MAX_POLYGONS);
    if (polygonCount == 0) return corners;
    // A way that ends short of the goal's polygon ends at the nearest point that it reaches.
    if (polygons[polygonCount - 1] != goal)
        query.closestPointOnPoly(polygons[polygonCount - 1], &goalPoint.x, &goalPoint.x, nullptr);

    std::array<float, MAX_CORNERS * 3> points{};
    int cornerCount = 0;
    // Pulls the way tight through those polygons. The first corner is the start point, so a clear
    // straight way has two.
    query.findStraightPath(&startPoint.x, &goalPoint.x, polygons.data(), polygonCount,
                           points.data(), nullptr, nullptr, &cornerCount, MAX_CORNERS);
    // The corners lie flat as x, y, z: corner 2 is at 6, 7 and 8.
    for (int i = 0; i < cornerCount; ++i)
        corners.Add({points[i * 3], points[i * 3 + 1], points[i * 3 + 2]});
    return corners;
}

}  // namespace tarnwick
