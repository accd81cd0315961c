/*
 * Turns a flat outline with obstacles into a Detour mesh and answers nearest-point and path
 * queries on it. bake() fills a compact heightfield directly, nulls the cells near edges and
 * inside obstacles, runs Recast's regions, contours and polygons, and stores mesh and query only
 * once every step has succeeded. samplePosition and calculatePath both find their polygons through
 * nearest(), which puts Detour's answer back at the baked height. Enabled surfaces share one
 * static list whose last entry is current. Path queries write to scratch arrays in the surface, so
 * two must not run on it at once.
 */
#include "platform/nav/NavSurface.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>
#include <recastnavigation/RecastAlloc.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/nav/Polygon.h"

namespace eng {
namespace {

// Every surface polygon can be sailed; the filter's default takes any non-zero flag.
constexpr unsigned short kSailable = 1;
// Detour accepts at most six vertices per polygon, so a larger value would make
// dtCreateNavMeshData fail.
constexpr int kVertsPerPoly = 6;
// Size of the search's node pool: a search that outgrows it ends at the best polygon found so far,
// which calculatePath reports as Partial.
constexpr int kQueryNodes = 4096;
// The sea is flat: heights only need to keep the surface and the agent's head apart.
constexpr float kCellHeight = 0.2f;
// Counted in cells: at the default cell size of 0.5, a simplified edge may stray about 0.65 units
// from the cells' own border.
constexpr float kContourError = 1.3f;

// Holds plain pointers in the order of enabling and owns none of them. Being a function-local
// static, the list exists by the time the first surface asks for it.
std::vector<NavSurface*>& enabledSurfaces() {
    static std::vector<NavSurface*> surfaces;
    return surfaces;
}

// Recast's complaints go to our log, under our module's name.
class BakeLog : public rcContext {
public:
    BakeLog() : rcContext(true) { enableTimer(false); }

protected:
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR) Log::error("nav: " + std::string(msg, static_cast<std::size_t>(len)));
    }
};

// Memory from Recast's allocators must go back through its own free functions, so plain delete
// will not do here.
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContoursDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// The sea is flat: every cell whose centre lies inside the outline holds one span at the sea's height,
// open above and joined to its neighbours. Filling the cells row by row does what rasterizing the sea
// and compacting the result would, in a fraction of the time.
bool fillSea(const std::vector<glm::vec2>& outline, float height, int width, int depth, const float* bmin,
             const float* bmax, float cs, float ch, int walkableHeight, int walkableClimb,
             rcCompactHeightfield& field) {
    field.width = width;
    field.height = depth;
    field.walkableHeight = walkableHeight;
    field.walkableClimb = walkableClimb;
    field.borderSize = 0;
    field.maxRegions = 0;
    std::copy(bmin, bmin + 3, field.bmin);
    std::copy(bmax, bmax + 3, field.bmax);
    // Recast's own compaction raises the top by the agent's height too, so the later steps get the
    // bounds they expect.
    field.bmax[1] += static_cast<float>(walkableHeight) * ch;
    field.cs = cs;
    field.ch = ch;

    const auto cellAt = [width](int col, int row) {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col);
    };
    const std::size_t cellCount = cellAt(0, depth);
    std::vector<unsigned char> inside(cellCount, 0);
    std::vector<float> crossings;
    int spanCount = 0;
    for (int row = 0; row < depth; ++row) {
        const float z = bmin[2] + (static_cast<float>(row) + 0.5f) * cs;
        crossings.clear();
        for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
            const glm::vec2& a = outline[i];
            const glm::vec2& b = outline[j];
            // An end exactly on the row's line counts as below it. A corner there is therefore not
            // counted twice, a level edge is skipped before the division, and a closed outline
            // gives an even number of crossings.
            if ((a.y > z) != (b.y > z)) crossings.push_back(a.x + (z - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(crossings.begin(), crossings.end());
        // Between each pair of crossings, the cells whose centres lie in [enter, leave).
        for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
            // With bmin x 0 and cells of 0.5, crossings at 0.6 and 2.0 give first 1 and last 4:
            // columns 1 to 3, whose centres are 0.75, 1.25 and 1.75.
            const int first = std::max(0, static_cast<int>(std::ceil((crossings[k] - bmin[0]) / cs - 0.5f)));
            const int last = std::min(width, static_cast<int>(std::ceil((crossings[k + 1] - bmin[0]) / cs - 0.5f)));
            for (int col = first; col < last; ++col) inside[cellAt(col, row)] = 1;
            // Sorted pairs cannot overlap, so each marked cell is counted once. The span array is
            // sized by this count and the loop below fills one span per marked cell, so the two
            // must agree.
            spanCount += std::max(0, last - first);
        }
    }

    field.spanCount = spanCount;
    // Room for one span even when no cell is inside, so that an empty sea is not mistaken for a
    // failed allocation; bake reports it separately.
    const std::size_t spans = static_cast<std::size_t>(std::max(spanCount, 1));
    field.cells = static_cast<rcCompactCell*>(rcAlloc(sizeof(rcCompactCell) * cellCount, RC_ALLOC_PERM));
    field.spans = static_cast<rcCompactSpan*>(rcAlloc(sizeof(rcCompactSpan) * spans, RC_ALLOC_PERM));
    field.areas = static_cast<unsigned char*>(rcAlloc(spans, RC_ALLOC_PERM));
    // Whatever was allocated already hangs on the field and is released with it by the caller.
    if (!field.cells || !field.spans || !field.areas) return false;

    // bake puts the floor one unit below the sea, so this comes to about 1 / 0.2 = 5 cells.
    // Queries replace Detour's heights with height_, so the rounding does not show.
    const auto surface = static_cast<unsigned short>(std::floor((height - bmin[1]) / ch));
    unsigned int next = 0;
    for (int row = 0; row < depth; ++row) {
        for (int col = 0; col < width; ++col) {
            rcCompactCell& cell = field.cells[cellAt(col, row)];
            cell.index = next;
            cell.count = inside[cellAt(col, row)];
            if (!cell.count) continue;
            rcCompactSpan& span = field.spans[next];
            span.y = surface;
            span.reg = 0;
            // The most the 8-bit clearance can hold, and above the 250 that bake allows for
            // walkableHeight.
            span.h = 0xff;
            for (int dir = 0; dir < 4; ++dir) {
                const int nx = col + rcGetDirOffsetX(dir);
                const int nz = row + rcGetDirOffsetY(dir);
                const bool joined = nx >= 0 && nz >= 0 && nx < width && nz < depth && inside[cellAt(nx, nz)];
                // The connection's value is the neighbour's layer, and a cell here has a single
                // span, so it can only be layer 0.
                rcSetCon(span, dir, joined ? 0 : RC_NOT_CONNECTED);
            }
            field.areas[next] = RC_WALKABLE_AREA;
            ++next;
        }
    }
    return true;
}

// Keeps the agent's radius clear of an edge: no cell whose centre lies within `radius` of it stays.
void clearAround(const glm::vec2& a, const glm::vec2& b, float radius, rcCompactHeightfield& field) {
    const float cs = field.cs;
    const auto cell = [&](float v, float origin) { return static_cast<int>(std::floor((v - origin) / cs)); };
    // Only the edge's bounding box, grown by the radius and cut to the grid, is visited. An edge
    // wholly outside the grid gives an empty loop.
    const int firstCol = std::max(0, cell(std::min(a.x, b.x) - radius, field.bmin[0]));
    const int lastCol = std::min(field.width - 1, cell(std::max(a.x, b.x) + radius, field.bmin[0]));
    const int firstRow = std::max(0, cell(std::min(a.y, b.y) - radius, field.bmin[2]));
    const int lastRow = std::min(field.height - 1, cell(std::max(a.y, b.y) + radius, field.bmin[2]));
    const glm::vec2 along = b - a;
    const float lengthSquared = glm::dot(along, along);
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = firstCol; col <= lastCol; ++col) {
            const rcCompactCell& c = field.cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(field.width) +
                                                 static_cast<std::size_t>(col)];
            if (!c.count) continue;
            const glm::vec2 centre(field.bmin[0] + (static_cast<float>(col) + 0.5f) * cs,
                                   field.bmin[2] + (static_cast<float>(row) + 0.5f) * cs);
            // Projects the centre onto the edge and stops at its ends. For an edge from (0,0) to
            // (4,0) and a centre at (5,1), 20 / 16 is clamped to 1, so the distance is taken from
            // (4,0): about 1.41. Two equal ends are measured as a single point.
            const float t =
                lengthSquared > 0.0f ? std::clamp(glm::dot(centre - a, along) / lengthSquared, 0.0f, 1.0f) : 0.0f;
            if (glm::distance(centre, a + along * t) > radius) continue;
            const unsigned int first = c.index;
            const unsigned int count = c.count;
            // The span stays in place and only its area changes; the region step passes over null
            // areas, so no polygon grows there.
            for (unsigned int i = first; i < first + count; ++i) field.areas[i] = RC_NULL_AREA;
        }
    }
}

void clearAround(const std::vector<glm::vec2>& polygon, float radius, rcCompactHeightfield& field) {
    if (!(radius > 0.0f)) return;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        clearAround(polygon[j], polygon[i], radius, field);
    }
}

bool fail(const char* why) {
    Log::error(std::string("nav: bake failed: ") + why);
    return false;
}

}  // namespace

NavObstacle NavObstacle::box(const glm::vec2& center, const glm::vec2& size, float yawDegrees) {
    const float yaw = glm::radians(yawDegrees);
    const float c = std::cos(yaw);
    const float s = std::sin(yaw);
    const glm::vec2 half = size * 0.5f;
    NavObstacle obstacle;
    // With size (2, 4) and a yaw of 90 the local corner (1, 2) lands at about (2, -1) from the
    // centre: the long side now lies along x.
    for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y), glm::vec2(half.x, half.y),
                                   glm::vec2(-half.x, half.y)}) {
        // Local x is the box's right, local y its forward (+z); a yaw turns forward toward +x.
        obstacle.outline.push_back(center + glm::vec2(corner.x * c + corner.y * s, -corner.x * s + corner.y * c));
    }
    return obstacle;
}

void NavSurface::MeshDeleter::operator()(dtNavMesh* mesh) const { dtFreeNavMesh(mesh); }
void NavSurface::QueryDeleter::operator()(dtNavMeshQuery* query) const { dtFreeNavMeshQuery(query); }

// The constructor and destructor live here because unique_ptr needs the full dtQueryFilter, which
// the header only declares.
NavSurface::NavSurface() : filter_(std::make_unique<dtQueryFilter>()) {}

// Leaves the list even if it was never disabled, so current() cannot return a destroyed surface.
// Erasing is harmless when it has already left.
NavSurface::~NavSurface() {
    auto& surfaces = enabledSurfaces();
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), this), surfaces.end());
}

NavSurface* NavSurface::current() {
    const auto& surfaces = enabledSurfaces();
    return surfaces.empty() ? nullptr : surfaces.back();
}

// Enabling again puts a surface at the back, ahead of those enabled earlier; once it is disabled,
// the one before it is current again.
void NavSurface::onEnable() { enabledSurfaces().push_back(this); }

void NavSurface::onDisable() {
    auto& surfaces = enabledSurfaces();
    surfaces.erase(std::remove(surfaces.begin(), surfaces.end(), this), surfaces.end());
}

// The query keeps a pointer to the mesh, so it goes first.
void NavSurface::clear() {
    query_.reset();
    mesh_.reset();
}

bool NavSurface::bake(const NavBakeSettings& settings) {
    // Cleared before the checks, so a failed bake leaves the surface unbaked instead of keeping
    // the old mesh.
    clear();
    if (settings.outline.size() < 3) return fail("the outline needs three points or more");
    // Written as !(x > 0) so that a NaN cell size or agent height is refused as well.
    if (!(settings.cellSize > 0.0f) || !(settings.agentHeight > 0.0f) || settings.agentRadius < 0.0f) {
        return fail("cell size and agent height must be positive, the radius not negative");
    }
    const float cs = settings.cellSize;
    const float ch = kCellHeight;
    const float y = settings.height;
    // In cells, rounded up: a height of 2.0 gives 10. The lower limit is Recast's minimum, the
    // upper one stays within the spans' 8-bit clearance.
    const int walkableHeight = std::clamp(static_cast<int>(std::ceil(settings.agentHeight / ch)), 3, 250);
    const int walkableClimb = 1;

    float bmin[3] = {settings.outline[0].x, y - 1.0f, settings.outline[0].y};
    float bmax[3] = {settings.outline[0].x, y + settings.agentHeight + 1.0f, settings.outline[0].y};
    for (const glm::vec2& p : settings.outline) {
        bmin[0] = std::min(bmin[0], p.x);
        bmin[2] = std::min(bmin[2], p.y);
        bmax[0] = std::max(bmax[0], p.x);
        bmax[2] = std::max(bmax[2], p.y);
    }
    int width = 0;
    int depth = 0;
    rcCalcGridSize(bmin, bmax, cs, &width, &depth);
    // Recast keeps vertex coordinates in 16 bits and a cell's first span index in 24. At 0.5 per
    // cell, a sea of 2048 by 2048 units makes 4096 by 4096 cells, exactly 1 << 24, and still
    // passes. The product is taken in long long so that it cannot overflow first.
    if (width > 0xfffe || depth > 0xfffe || static_cast<long long>(width) * depth > (1 << 24)) {
        return fail("the cells are too small for the size of the sea");
    }

    BakeLog log;
    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact || !fillSea(settings.outline, y, width, depth, bmin, bmax, cs, ch, walkableHeight, walkableClimb,
                             *compact)) {
        return fail("no room for the sea's cells");
    }
    if (compact->spanCount == 0) return fail("the outline holds no cell");

    // The agent's radius is kept clear of the sea's edge and of every obstacle: the cells within it of
    // any edge go, as do those inside the obstacles.
    clearAround(settings.outline, settings.agentRadius, *compact);
    for (std::size_t i = 0; i < settings.obstacles.size(); ++i) {
        const NavObstacle& obstacle = settings.obstacles[i];
        // Recast marks convex shapes only, so an outline that may be concave is cut into triangles
        // first.
        const auto triangles = Polygon::triangulate(obstacle.outline);
        if (triangles.empty()) {
            Log::error("nav: obstacle " + std::to_string(i) + " is not a simple polygon; it is left out");
            continue;
        }
        for (const auto& t : triangles) {
            float corners[9];
            for (int k = 0; k < 3; ++k) {
                const glm::vec2& p = obstacle.outline[static_cast<std::size_t>(t[static_cast<std::size_t>(k)])];
                corners[k * 3 + 0] = p.x;
                corners[k * 3 + 1] = y;
                corners[k * 3 + 2] = p.y;
            }
            // The vertical range reaches from below the sea to above it, so every span under the
            // triangle is hit.
            rcMarkConvexPolyArea(&log, corners, 3, bmin[1], bmax[1], RC_NULL_AREA, *compact);
        }
        clearAround(obstacle.outline, settings.agentRadius, *compact);
    }
    // Monotone partitioning: one pass, no distance field; the open sea makes few, long regions.
    if (!rcBuildRegionsMonotone(&log, *compact, 0, 8, 20)) return fail("no regions");

    std::unique_ptr<rcContourSet, ContoursDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&log, *compact, kContourError, 0, *contours)) return fail("no contours");
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&log, *contours, kVertsPerPoly, *polys)) return fail("no polygons");
    if (polys->npolys == 0) return fail("nothing is left to sail on");
    // Recast leaves the flags at zero, and the filter would then let no polygon through.
    for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kSailable;

    // Zeroed, so there is no detail mesh and there are no off-mesh links. The agent's measures
    // below are in world units, not in cells.
    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = ch * static_cast<float>(walkableClimb);
    std::copy(polys->bmin, polys->bmin + 3, params.bmin);
    std::copy(polys->bmax, polys->bmax + 3, params.bmax);
    params.cs = cs;
    params.ch = ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) return fail("Detour refused the polygons");

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
    // With DT_TILE_FREE_DATA the mesh owns the bytes once init succeeds; until then they belong to
    // this function, hence the dtFree on failure.
    if (!mesh || dtStatusFailed(mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        return fail("the navigation mesh could not be set up");
    }
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query(dtAllocNavMeshQuery());
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes))) return fail("no query");

    // Moving the unique_ptr does not move the mesh itself, so the pointer held by the query stays
    // valid.
    mesh_ = std::move(mesh);
    query_ = std::move(query);
    // Set only on success, together with the snap distance: a radius of 0.5 and cells of 0.5 make
    // that 0.5 + 2 * 0.5 = 1.5.
    height_ = y;
    agentHeight_ = settings.agentHeight;
    // Cells along an edge may fall either way: allow two of them beyond the radius kept clear.
    snapDistance_ = settings.agentRadius + 2.0f * cs;
    return true;
}

unsigned int NavSurface::nearest(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& onSurface) const {
    dtPolyRef ref = 0;
    float found[3];
    // Detour can succeed and still find no polygon in the box, so the reference is checked as well
    // as the status.
    if (dtStatusFailed(query_->findNearestPoly(&point.x, &halfExtents.x, filter_.get(), &ref, found)) || !ref) return 0;
    // The surface is flat; Detour's heights are rounded to its cells.
    onSurface = glm::vec3(found[0], height_, found[2]);
    return ref;
}

std::optional<glm::vec3> NavSurface::samplePosition(const glm::vec3& point, float maxDistance) const {
    if (!query_ || !(maxDistance >= 0.0f)) return std::nullopt;
    glm::vec3 onSurface;
    if (!nearest(point, glm::vec3(maxDistance), onSurface)) return std::nullopt;
    // The search box reaches further at its corners than maxDistance: with 1, a point off by 1 in
    // both x and z is about 1.41 away and is refused here. Height counts too.
    if (glm::distance(onSurface, point) > maxDistance) return std::nullopt;
    return onSurface;
}

NavPath NavSurface::calculatePath(const glm::vec3& from, const glm::vec3& to) const {
    NavPath path;
    if (!query_) return path;
    // Vertically the box reaches at least the agent's height, so an end somewhat above the sea
    // still snaps to it.
    const glm::vec3 snap(snapDistance_, std::max(snapDistance_, agentHeight_), snapDistance_);
    glm::vec3 start;
    const dtPolyRef startRef = nearest(from, snap, start);
    if (!startRef) return path;
    glm::vec3 end;
    dtPolyRef endRef = nearest(to, snap, end);
    const bool endOnSurface = endRef != 0;
    if (!endOnSurface) {
        // Off the surface: sail toward the surface point nearest to the target, however far.
        const float reach = glm::distance(from, to) + snapDistance_;
        // Horizontally this box is sure to take in the start, which lies within the snap distance
        // of `from`: for ends 10 apart and a snap of 1.5 it reaches 11.5.
        endRef = nearest(to, glm::vec3(reach, std::max(reach, agentHeight_), reach), end);
        if (!endRef) return path;
    }

    int count = 0;
    const dtStatus found = query_->findPath(startRef, endRef, &start.x, &end.x, filter_.get(), polys_.data(), &count,
                                            kMaxPolys);
    if (dtStatusFailed(found) || count == 0) return path;
    // findPath still succeeds when it cannot get to endRef, giving the polygons toward the closest
    // one it found. A route longer than kMaxPolys is cut short and ends up here too.
    const bool reached = polys_[static_cast<std::size_t>(count - 1)] == endRef;
    if (!reached) {
        // Another basin: the path ends where its last polygon comes nearest the target.
        float closest[3];
        query_->closestPointOnPoly(polys_[static_cast<std::size_t>(count - 1)], &end.x, closest, nullptr);
        end = glm::vec3(closest[0], height_, closest[2]);
    }

    int corners = 0;
    if (dtStatusFailed(query_->findStraightPath(&start.x, &end.x, polys_.data(), count, corners_.data(), nullptr,
                                                nullptr, &corners, kMaxCorners)) ||
        corners == 0) {
        return path;
    }
    path.corners.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        path.corners.emplace_back(corners_[static_cast<std::size_t>(i * 3)], height_,
                                  corners_[static_cast<std::size_t>(i * 3 + 2)]);
    }
    // Set last, so every earlier return hands back an Invalid path without corners.
    path.status = endOnSurface && reached && !dtStatusDetail(found, DT_PARTIAL_RESULT) ? NavPathStatus::Complete
                                                                                        : NavPathStatus::Partial;
    return path;
}

}  // namespace eng
