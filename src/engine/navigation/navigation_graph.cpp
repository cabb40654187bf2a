/*
 * Bakes a flat Detour mesh in square tiles from the colliders that touch one height, and searches,
 * writes and reads it. The constructor settles the settings and Init makes an empty mesh; after
 * that either Bake fills it through RebuildTile, or Read adds stored tiles once they have passed
 * the checks. RebuildTile also notes which collider blocks which tile, and TilesToUpdate uses
 * those notes to find the tiles that an obstacle has left. Searches work on x and z and take their
 * height from the settings.
 */
#include "engine/navigation/navigation_graph.h"

#include "engine/scene/field_codecs.h"

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <glm/mat4x4.hpp>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene_object.h"

namespace engine {

void NavigationGraphSettings::Describe(Type<NavigationGraphSettings>& type) {
  type.Field("min", &NavigationGraphSettings::min, "one corner of the covered area; y ignored")
      .Field("max", &NavigationGraphSettings::max, "the opposite corner; y ignored")
      .Field("height", &NavigationGraphSettings::height, "units; the surface travelled on")
      .Field("obstacleLayers", &NavigationGraphSettings::obstacleLayers, "layer mask that blocks")
      .Field("clearance", &NavigationGraphSettings::clearance, "units kept from obstacles")
      .Field("cellSize", &NavigationGraphSettings::cellSize, "units")
      .Field("tileCells", &NavigationGraphSettings::tileCells, "cells along a tile's side");
}
REGISTER_RECORD(NavigationGraphSettings);

namespace {

// Turns Recast's heights in cells into units: a walkableHeight of 2 is 1 unit and a walkableClimb
// of 1 is half a unit.
constexpr float kCellHeight = 0.5f;
// Obstacles count when they reach within this many units of the graph's surface.
constexpr float kSurfaceSlab = 1.0f;
// A path of more polygons is cut to this length and, as it then ends short of the goal, is
// returned as partial.
constexpr int kMaxPathPolys = 4096;
constexpr int kMaxCorners = 512;
constexpr std::uint32_t kGraphMagic = 0x4B564E47;  // "KVNG"
constexpr std::uint32_t kGraphVersion = 1;
// Set on each baked polygon and asked for by the search filter; a polygon without it cannot be
// entered.
constexpr unsigned short kWalkable = 1;

// How far an end may lie from the graph and still snap onto it, tried nearest first.
constexpr float kSnapReach[] = {10, 100, 1000, 10000};
// Detour's tile references hold 14 bits of tile index.
constexpr float kMostTiles = 16384;
// Far beyond any unit's reach; more would make each tile's working area absurdly large.
constexpr float kMostClearanceCells = 1024;
// Far beyond any level, and small enough that squared distances stay finite floats.
constexpr float kFarthestCoordinate = 1e6f;
constexpr float kLargestCell = 1000;
// Half the height of the slab that a tile of the surface may span.
constexpr float kTileSlab = 64;

// FNV-1a, carried on from the hash passed in: hashing two pieces in turn gives the same value as
// hashing them joined. No bytes leave the hash unchanged.
std::uint64_t Fnv(std::uint64_t hash, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= bytes[i];
    hash *= 0x100000001B3ull;
  }
  return hash;
}
constexpr std::uint64_t kFnvStart = 0xCBF29CE484222325ull;

// Detour takes a tile's bytes on trust: every count and index in them is followed as it stands.
// A tile from a file is checked first against the layout that Detour's own builder writes, so
// that a damaged or hostile file is refused instead of read out of bounds.
int Aligned4(long long size) { return static_cast<int>((size + 3) & ~3LL); }

// The counts of a tile's header, each within bounds, and the bytes they need all there.
bool HeaderIsSound(const dtMeshHeader& header, std::size_t size) {
  // This bound also keeps the sizes below within the int that Aligned4 returns: 2^20 polygons of
  // 32 bytes are 32 MiB.
  constexpr int kMostItems = 1 << 20;
  for (int count :
       {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount,
        header.detailVertCount, header.detailTriCount, header.bvNodeCount, header.offMeshConCount})
    if (count < 0 || count > kMostItems) return false;
  if (header.maxLinkCount < 1 || header.offMeshBase < 0 || header.offMeshBase > header.polyCount)
    return false;
  // The sections in the order in which they lie in the tile, each padded to four bytes, so that a
  // length of 13 takes 16. TileIsSound and TileFitsItsPlace step through the same order, and a
  // change here must be made there too.
  const long long needed =
      Aligned4(sizeof(dtMeshHeader)) + Aligned4(12LL * header.vertCount) +
      Aligned4(static_cast<long long>(sizeof(dtPoly)) * header.polyCount) +
      Aligned4(static_cast<long long>(sizeof(dtLink)) * header.maxLinkCount) +
      Aligned4(static_cast<long long>(sizeof(dtPolyDetail)) * header.detailMeshCount) +
      Aligned4(12LL * header.detailVertCount) + Aligned4(4LL * header.detailTriCount) +
      Aligned4(static_cast<long long>(sizeof(dtBVNode)) * header.bvNodeCount) +
      Aligned4(static_cast<long long>(sizeof(dtOffMeshConnection)) * header.offMeshConCount);
  return needed <= static_cast<long long>(size);
}

// Polygon `ip` of a tile: its vertices and neighbours, and a ground polygon's detail triangles.
bool PolygonIsSound(const dtMeshHeader& header, const dtPoly* polys, const dtPolyDetail* details,
                    const unsigned char* detailTris, int ip) {
  const dtPoly& poly = polys[ip];
  const bool offMesh = poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION;
  // An off-mesh connection is a line with two ends, while ground needs at least a triangle.
  if (poly.vertCount > DT_VERTS_PER_POLYGON || poly.vertCount < (offMesh ? 2 : 3)) return false;
  for (int j = 0; j < poly.vertCount; ++j) {
    if (poly.verts[j] >= header.vertCount) return false;
    const unsigned short neighbour = poly.neis[j];
    // Neighbours count from 1, with 0 for none, so a value equal to polyCount is still the last
    // polygon. The DT_EXT_LINK bit marks an edge on the tile's border, which names no polygon of
    // this tile.
    if (!(neighbour & DT_EXT_LINK) && neighbour > header.polyCount) return false;
  }
  // A neighbour across an edge is another polygon that has that edge: walks along the graph
  // (a ray, a path) would otherwise go round in circles.
  for (int j = 0; j < poly.vertCount; ++j) {
    const unsigned short neighbour = poly.neis[j];
    if (neighbour == 0 || (neighbour & DT_EXT_LINK)) continue;
    if (neighbour - 1 == ip) return false;
    const dtPoly& other = polys[neighbour - 1];
    // The other polygon may not have had its own turn yet, and its count is about to be used as a
    // limit.
    if (other.vertCount > DT_VERTS_PER_POLYGON) return false;
    const unsigned short a = poly.verts[j];
    const unsigned short b = poly.verts[(j + 1) % poly.vertCount];
    // Both polygons wind the same way, so a shared edge runs from a to b here and from b to a in
    // the other.
    bool shared = false;
    for (int k = 0; k < other.vertCount && !shared; ++k)
      shared = other.verts[k] == b && other.verts[(k + 1) % other.vertCount] == a;
    if (!shared) return false;
  }
  if (offMesh) return true;
  // Detail entries are matched to ground polygons by index, so each one needs its own.
  if (ip >= header.detailMeshCount) return false;
  const dtPolyDetail& detail = details[ip];
  // Every ground polygon has triangles: Detour's nearest-point search assumes it.
  if (detail.triCount == 0) return false;
  // Added as long long, since a base near the top of its 32 bits would wrap round to a small sum
  // and pass.
  if (static_cast<long long>(detail.vertBase) + detail.vertCount > header.detailVertCount ||
      static_cast<long long>(detail.triBase) + detail.triCount > header.detailTriCount)
    return false;
  // And an outline: Detour's nearest point falls back on the boundary edges.
  constexpr unsigned char kAnyBoundaryEdge =
      DT_DETAIL_EDGE_BOUNDARY | (DT_DETAIL_EDGE_BOUNDARY << 2) | (DT_DETAIL_EDGE_BOUNDARY << 4);
  bool outlined = false;
  for (int t = 0; t < detail.triCount; ++t) {
    const unsigned char* tri = detailTris + 4 * (detail.triBase + t);
    // Indices below poly.vertCount name the polygon's own corners and the rest its detail
    // vertices: with 4 and 2 of them, 0 to 5 are valid.
    for (int k = 0; k < 3; ++k)
      if (tri[k] >= poly.vertCount + detail.vertCount) return false;
    // The fourth byte holds two bits of flags for each of the three edges; one boundary edge in
    // the whole polygon is enough.
    outlined = outlined || (tri[3] & kAnyBoundaryEdge) != 0;
  }
  return outlined;
}

bool TileIsSound(const unsigned char* data, std::size_t size) {
  if (size < sizeof(dtMeshHeader)) return false;
  dtMeshHeader header;
  // Copied out, so that the header can be read whatever the alignment of the bytes.
  std::memcpy(&header, data, sizeof header);
  if (!HeaderIsSound(header, size)) return false;

  const unsigned char* at = data + Aligned4(sizeof(dtMeshHeader));
  // Gives the start of a section and steps over it with its padding. HeaderIsSound has shown that
  // all sections fit, so the pointer stays within the data.
  auto next = [&at](long long bytes) {
    const unsigned char* here = at;
    at += Aligned4(bytes);
    return here;
  };
  const auto* verts = reinterpret_cast<const float*>(next(12LL * header.vertCount));
  const auto* polys = reinterpret_cast<const dtPoly*>(next(sizeof(dtPoly) * header.polyCount));
  next(static_cast<long long>(sizeof(dtLink)) * header.maxLinkCount);
  const auto* details =
      reinterpret_cast<const dtPolyDetail*>(next(sizeof(dtPolyDetail) * header.detailMeshCount));
  const auto* detailVerts = reinterpret_cast<const float*>(next(12LL * header.detailVertCount));
  const unsigned char* detailTris = next(4LL * header.detailTriCount);
  const auto* nodes =
      reinterpret_cast<const dtBVNode*>(next(sizeof(dtBVNode) * header.bvNodeCount));
  const auto* links = reinterpret_cast<const dtOffMeshConnection*>(
      next(sizeof(dtOffMeshConnection) * header.offMeshConCount));

  for (int i = 0; i < 3 * header.vertCount; ++i)
    if (!std::isfinite(verts[i])) return false;
  for (int i = 0; i < 3 * header.detailVertCount; ++i)
    if (!std::isfinite(detailVerts[i])) return false;
  for (int ip = 0; ip < header.polyCount; ++ip)
    if (!PolygonIsSound(header, polys, details, detailTris, ip)) return false;
  // A node with an index of 0 or more is a leaf that names a polygon. A negative one says how far
  // to jump when its box is missed: node 3 with -4 goes on to node 7. Landing exactly on the count
  // ends the walk, and going past it is refused.
  for (int n = 0; n < header.bvNodeCount; ++n) {
    const int index = nodes[n].i;
    if (index >= 0 ? index >= header.polyCount
                   : n - static_cast<long long>(index) > header.bvNodeCount)
      return false;
  }
  if (!std::isfinite(header.bvQuantFactor)) return false;
  for (int c = 0; c < header.offMeshConCount; ++c) {
    if (links[c].poly >= header.polyCount) return false;
    for (float v : links[c].pos)
      if (!std::isfinite(v)) return false;
  }
  return true;
}

// What one collider takes from the surface. The list can be empty, as for a mesh that lies wholly
// below it, and the collider is then still noted as a blocker of the tile.
struct Footprint {
  std::uint64_t collider = 0;
  std::vector<std::vector<glm::vec3>> polygons;  // convex, in world space
};

// Andrew's monotone chain, which needs the points sorted by x and then z. Heights take no part in
// it. Fewer than three points come back as they are, and points in one line shrink to two, so
// callers must expect results without an area.
std::vector<glm::vec3> ConvexHullXZ(std::vector<glm::vec3> points) {
  std::sort(points.begin(), points.end(),
            [](glm::vec3 a, glm::vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
  if (points.size() < 3) return points;
  auto cross = [](glm::vec3 o, glm::vec3 a, glm::vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
  };
  // The two chains together hold at most one entry less than twice the points, so the array never
  // has to grow while k runs through it.
  std::vector<glm::vec3> hull(points.size() * 2);
  std::size_t k = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The way back along the other side. The limit t keeps it from removing points of the first
  // chain.
  for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
    hull[k++] = points[i - 1];
  }
  // The walk ends on the point where it began, so the last entry is a duplicate.
  hull.resize(k - 1);
  return hull;
}

// Where a collider blocks the surface at `height`, as convex polygons seen from above.
Footprint FootprintOf(Collider& collider, float height) {
  Footprint out;
  out.collider = Ref<Collider>(collider).id();
  const ColliderShape shape = collider.shape();
  const SceneObject& object = collider.object();
  if (shape.kind == ColliderShape::Kind::Box) {
    std::vector<glm::vec3> corners;
    // A negative size describes the same box, so its sign is dropped.
    const glm::vec3 half = glm::abs(shape.size) * 0.5f;
    for (int i = 0; i < 8; ++i) {
      // The three bits of i choose the side on each axis: i = 5 gives +x, -y, +z.
      const glm::vec3 sign((i & 1) ? 1 : -1, (i & 2) ? 1 : -1, (i & 4) ? 1 : -1);
      corners.push_back(object.TransformPoint(shape.center + sign * half));
    }
    // Seen from above, the eight corners of an upright box fall on four points, and those of a
    // tilted one can outline a hexagon; the hull covers both.
    out.polygons.push_back(ConvexHullXZ(corners));
  } else if (shape.kind == ColliderShape::Kind::Mesh && shape.mesh) {
    const glm::mat4& world = object.localToWorld();
    const auto& v = shape.mesh->vertices;
    const auto& idx = shape.mesh->indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
      // A triangle that points past the vertices is skipped; the rest of the mesh still counts.
      if (idx[i] >= v.size() || idx[i + 1] >= v.size() || idx[i + 2] >= v.size()) continue;
      glm::vec3 a = glm::vec3(world * glm::vec4(v[idx[i]], 1));
      glm::vec3 b = glm::vec3(world * glm::vec4(v[idx[i + 1]], 1));
      glm::vec3 c = glm::vec3(world * glm::vec4(v[idx[i + 2]], 1));
      // Land above the surface (or crossing it) blocks; a sea bed below it does not.
      if (std::max(a.y, std::max(b.y, c.y)) < height - kSurfaceSlab) continue;
      // The whole triangle counts as seen from above, not just the part near the surface.
      out.polygons.push_back(ConvexHullXZ({a, b, c}));
    }
  } else {
    // Any other shape, and a mesh collider without a mesh, blocks the rectangle of its bounds: a
    // round one 10 units across takes a square of 10 by 10.
    const Bounds box = collider.bounds();
    const glm::vec3 lo = box.min();
    const glm::vec3 hi = box.max();
    out.polygons.push_back(
        {{lo.x, height, lo.z}, {hi.x, height, lo.z}, {hi.x, height, hi.z}, {lo.x, height, hi.z}});
  }
  return out;
}

std::vector<Footprint> Obstacles(const NavigationGraphSettings& s, const Bounds& area) {
  std::vector<Footprint> out;
  // With no layer chosen nothing can block, so physics is not asked.
  if (!s.obstacleLayers) return out;
  Bounds slab = area;
  slab.center.y = s.height;
  slab.extents.y = kSurfaceSlab;
  for (Collider* collider : Physics::OverlapBounds(slab, s.obstacleLayers, QueryTriggers::Ignore))
    out.push_back(FootprintOf(*collider, s.height));
  return out;
}

// Appends the value's bytes as they lie in memory. Take must read with the same types in the same
// order, or all that follows shifts.
template <typename T>
void Put(std::vector<std::uint8_t>& out, const T& value) {
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&value);
  out.insert(out.end(), bytes, bytes + sizeof(T));
}

// Reads one value from the front and moves the span past it. The length is checked first, so a
// shortened file throws with the name of the section it ends in.
template <typename T>
T Take(std::span<const std::uint8_t>& in, const char* what) {
  if (in.size() < sizeof(T))
    throw std::runtime_error(fmt::format("the navigation graph ends inside its {}", what));
  T value;
  std::memcpy(&value, in.data(), sizeof(T));
  in = in.subspan(sizeof(T));
  return value;
}

}  // namespace

// Owns the mesh, the query that searches it and the filter that the searches share. The query goes
// first on destruction because it refers to the mesh.
struct NavigationGraph::Detour {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  dtQueryFilter filter;
  ~Detour() {
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(mesh);
  }
};

NavigationGraph::NavigationGraph(const NavigationGraphSettings& settings) : settings_(settings) {
  // Everything after works with the settled values. Settings from outside must pass through this
  // constructor before they are compared with settings().
  settings_.cellSize = std::max(settings_.cellSize, 0.1f);
  settings_.tileCells = std::clamp(settings_.tileCells, 16, 256);
  const float tileSize = settings_.cellSize * settings_.tileCells;
  // Counted as floats first: an area far too large (or not a number) must not overflow an int.
  const float acrossX = std::ceil((settings_.max.x - settings_.min.x) / tileSize);
  const float acrossZ = std::ceil((settings_.max.z - settings_.min.z) / tileSize);
  // Written as a negated test so that a count that is not a number is refused as well, since each
  // comparison with it is false.
  if (!(acrossX <= kMostTiles && acrossZ <= kMostTiles) ||
      std::max(1.0f, acrossX) * std::max(1.0f, acrossZ) > kMostTiles)
    throw std::runtime_error("a navigation graph of more than 16384 tiles");
  // An area of no width still gets one tile. An area of 2000 by 1000 units with cells of 1 and 64
  // cells a tile gets ceil(31.25) = 32 by ceil(15.625) = 16, or 512 tiles.
  tilesX_ = std::max(1, static_cast<int>(acrossX));
  tilesZ_ = std::max(1, static_cast<int>(acrossZ));
  Init();
}

NavigationGraph::~NavigationGraph() = default;

void NavigationGraph::Init() {
  detour_ = std::make_unique<Detour>();
  const int tiles = tilesX_ * tilesZ_;
  // The smallest power of two that holds all tiles, and at least two: 500 tiles need 9 bits.
  int tileBits = 1;
  while ((1 << tileBits) < tiles) ++tileBits;
  if (tileBits > 14) throw std::runtime_error("a navigation graph of more than 16384 tiles");
  dtNavMeshParams params{};
  params.orig[0] = settings_.min.x;
  params.orig[1] = settings_.height;
  params.orig[2] = settings_.min.z;
  params.tileWidth = params.tileHeight = settings_.cellSize * settings_.tileCells;
  params.maxTiles = 1 << tileBits;
  // Detour's 32-bit references need 10 bits left over for their salt, so tiles and polygons share
  // 22. With 9 bits of tiles a tile may hold 2^13 = 8192 polygons; with 14 bits, 256. For few
  // tiles the cap of 16 bits holds.
  params.maxPolys = 1 << std::min(22 - tileBits, 16);
  detour_->mesh = dtAllocNavMesh();
  detour_->query = dtAllocNavMeshQuery();
  if (dtStatusFailed(detour_->mesh->init(&params)) ||
      dtStatusFailed(detour_->query->init(detour_->mesh, 4096)))
    throw std::runtime_error("the navigation graph could not be set up");
  detour_->filter.setIncludeFlags(kWalkable);
}

// The bare square of a tile, flat at the graph's height. TileConfig adds the border and some room
// above and below.
Bounds NavigationGraph::TileBounds(int x, int z) const {
  const float size = settings_.cellSize * settings_.tileCells;
  const glm::vec3 lo(settings_.min.x + x * size, settings_.height, settings_.min.z + z * size);
  return Bounds::FromMinMax(lo, lo + glm::vec3(size, 0, size));
}

// Goes over the whole grid and then notes the hash of what it was baked from. RebuildTile on its
// own leaves that hash as it was.
void NavigationGraph::Bake() {
  for (int z = 0; z < tilesZ_; ++z)
    for (int x = 0; x < tilesX_; ++x) RebuildTile(x, z);
  bakedHash_ = InputsHash();
}

namespace {

// Recast's settings for one tile of the graph, its border included.
rcConfig TileConfig(const NavigationGraphSettings& s, const Bounds& tile) {
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = kCellHeight;
  cfg.walkableSlopeAngle = 45;
  cfg.walkableHeight = 2;
  cfg.walkableClimb = 1;
  // Rounded up, so that units never get less than the clearance: 5 units with cells of 2 make 3
  // cells.
  cfg.walkableRadius = static_cast<int>(std::ceil(s.clearance / s.cellSize));
  cfg.maxEdgeLen = s.tileCells;
  cfg.maxSimplificationError = 1.3f;
  cfg.minRegionArea = 4;
  cfg.mergeRegionArea = 20;
  cfg.maxVertsPerPoly = 6;
  cfg.tileSize = s.tileCells;
  // A tile is baked with a rim, so that obstacles just outside it still take their clearance from
  // inside it and neighbouring tiles meet. With a radius of 3 the rim is 6 cells, and a tile of 64
  // is baked 76 wide.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  const float border = cfg.borderSize * s.cellSize;
  // Gives the grid 8 units above and below the surface, the same band in which RebuildTile marks
  // obstacles.
  const glm::vec3 lo = tile.min() - glm::vec3(border, 8, border);
  const glm::vec3 hi = tile.max() + glm::vec3(border, 8, border);
  rcVcopy(cfg.bmin, &lo.x);
  rcVcopy(cfg.bmax, &hi.x);
  return cfg;
}

// Makes Detour's tile from Recast's polygons and adds it to the graph.
void AddTile(dtNavMesh& mesh, const rcPolyMesh& polys, const rcConfig& cfg, float clearance, int tx,
             int tz) {
  dtNavMeshCreateParams params{};
  params.verts = polys.verts;
  params.vertCount = polys.nverts;
  params.polys = polys.polys;
  params.polyAreas = polys.areas;
  params.polyFlags = polys.flags;
  params.polyCount = polys.npolys;
  params.nvp = polys.nvp;
  // The surface is flat: Detour makes the detail triangles from the polygons themselves.
  params.walkableHeight = cfg.walkableHeight * cfg.ch;
  params.walkableRadius = clearance;
  params.walkableClimb = cfg.walkableClimb * cfg.ch;
  params.tileX = tx;
  params.tileY = tz;
  params.tileLayer = 0;
  rcVcopy(params.bmin, polys.bmin);
  rcVcopy(params.bmax, polys.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // When Detour makes no data, the tile simply stays empty.
  if (dtCreateNavMeshData(&params, &data, &size)) {
    // Once added, the data belongs to the mesh, which frees it with the tile. After a failure it
    // is still ours to free.
    if (dtStatusFailed(mesh.addTile(data, size, DT_TILE_FREE_DATA, 0, nullptr))) dtFree(data);
  }
}

}  // namespace

// Bakes one tile anew from the colliders that are there now. A flat sheet is laid over the tile
// and its rim, obstacles are cut out, and what remains is turned into regions, outlines and
// polygons. A place outside the grid is ignored.
void NavigationGraph::RebuildTile(int tx, int tz) {
  if (tx < 0 || tz < 0 || tx >= tilesX_ || tz >= tilesZ_) return;
  const NavigationGraphSettings& s = settings_;
  // The old tile goes first, because its place must be free for the new one, and because a tile
  // that is now fully blocked must not keep its old surface.
  if (dtTileRef old = detour_->mesh->getTileRefAt(tx, tz, 0))
    detour_->mesh->removeTile(old, nullptr, nullptr);

  const rcConfig cfg = TileConfig(s, TileBounds(tx, tz));
  const glm::vec3 lo(cfg.bmin[0], cfg.bmin[1], cfg.bmin[2]);
  const glm::vec3 hi(cfg.bmax[0], cfg.bmax[1], cfg.bmax[2]);

  // False switches off Recast's logging and timing.
  rcContext context(false);
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  // Recast's objects have no owner that frees them, so each way out below has to call this.
  auto release = [&] {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
  };

  // The surface itself, over the tile and its border.
  const float h = s.height;
  // The four corners of the sheet, which the two triangles below cover.
  const float surface[] = {lo.x, h, lo.z, hi.x, h, lo.z, hi.x, h, hi.z, lo.x, h, hi.z};
  const int triangles[] = {0, 2, 1, 0, 3, 2};
  const unsigned char areas[] = {RC_WALKABLE_AREA, RC_WALKABLE_AREA};
  // Each step needs the result of the one before; the first failure stops the chain, and the tile
  // ends up empty.
  bool ok =
      rcCreateHeightfield(&context, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs,
                          cfg.ch) &&
      rcRasterizeTriangles(&context, surface, 4, triangles, areas, 2, *solid, 1) &&
      rcBuildCompactHeightfield(&context, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact);
  // Obstacles cut their footprints out; erosion then keeps the clearance from them.
  Bounds reach = Bounds::FromMinMax(lo, hi);
  // The two tables mirror one another: tile to colliders and collider to tiles. The tile's old
  // entries are taken out of both before the new ones go in, or a collider that has left would
  // still be tied to it.
  std::vector<std::uint64_t>& blockers = tileBlockers_[{tx, tz}];
  for (std::uint64_t id : blockers) blockerTiles_[id].erase({tx, tz});
  blockers.clear();
  if (ok)
    for (const Footprint& footprint : Obstacles(s, reach)) {
      blockers.push_back(footprint.collider);
      blockerTiles_[footprint.collider].insert({tx, tz});
      for (const auto& polygon : footprint.polygons) {
        // Edge-on triangles and points in one line have no area to cut out.
        if (polygon.size() < 3) continue;
        std::vector<float> verts;
        for (glm::vec3 p : polygon) verts.insert(verts.end(), {p.x, h, p.z});
        // The marked band reaches 8 units either way, so that it takes in the surface at h.
        rcMarkConvexPolyArea(&context, verts.data(), static_cast<int>(polygon.size()), h - 8, h + 8,
                             RC_NULL_AREA, *compact);
      }
    }
  // Obstacles must be marked before this, since erosion shrinks the walkable area from their
  // edges, and regions must come after it. Monotone regions need no distance field, so none is
  // built.
  ok = ok && rcErodeWalkableArea(&context, cfg.walkableRadius, *compact) &&
       rcBuildRegionsMonotone(&context, *compact, cfg.borderSize, cfg.minRegionArea,
                              cfg.mergeRegionArea) &&
       rcBuildContours(&context, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
       rcBuildPolyMesh(&context, *contours, cfg.maxVertsPerPoly, *polys);
  // By now the blockers are noted even for a fully blocked tile, so TilesToUpdate can find it
  // again when an obstacle moves off.
  if (!ok || polys->npolys == 0) {
    release();
    return;  // nothing walkable in this tile
  }
  // Recast leaves the flags at zero, which the search filter would turn away.
  for (int i = 0; i < polys->npolys; ++i) polys->flags[i] = kWalkable;

  AddTile(*detour_->mesh, *polys, cfg, s.clearance, tx, tz);
  release();
}

std::vector<std::pair<int, int>> NavigationGraph::TilesToUpdate(const Bounds& box) const {
  // A set, since the two searches below may find the same tile; the result comes out sorted and
  // without duplicates.
  std::set<std::pair<int, int>> tiles;
  const float size = settings_.cellSize * settings_.tileCells;
  // An obstacle blocks a border around itself too, so tiles within the clearance count.
  const float margin = settings_.clearance + 3 * settings_.cellSize;
  // Rounded down before the cast, which would turn -0.5 into tile 0. With tiles of 64 from 0, a
  // clearance of 5 and cells of 1, a box from 66 to 70 widens to 58 to 78 and so touches tiles 0
  // and 1.
  const int x0 = static_cast<int>(std::floor((box.min().x - margin - settings_.min.x) / size));
  const int x1 = static_cast<int>(std::floor((box.max().x + margin - settings_.min.x) / size));
  const int z0 = static_cast<int>(std::floor((box.min().z - margin - settings_.min.z) / size));
  const int z1 = static_cast<int>(std::floor((box.max().z + margin - settings_.min.z) / size));
  // Cut to the grid, so a box wholly outside gives an empty range.
  for (int z = std::max(z0, 0); z <= std::min(z1, tilesZ_ - 1); ++z)
    for (int x = std::max(x0, 0); x <= std::min(x1, tilesX_ - 1); ++x) tiles.insert({x, z});
  // The colliders in the box may have come from elsewhere. The tiles noted for them at their last
  // rebuild are added, so that the place they left opens up again.
  Bounds slab = box;
  slab.center.y = settings_.height;
  slab.extents.y = kSurfaceSlab;
  if (settings_.obstacleLayers)
    for (Collider* collider :
         Physics::OverlapBounds(slab, settings_.obstacleLayers, QueryTriggers::Ignore)) {
      auto it = blockerTiles_.find(Ref<Collider>(*collider).id());
      if (it != blockerTiles_.end()) tiles.insert(it->second.begin(), it->second.end());
    }
  return {tiles.begin(), tiles.end()};
}

// One number for all that a bake depends on: the settings and the outlines of the obstacles. Equal
// hashes are taken to mean that the stored graph still fits the level.
std::uint64_t NavigationGraph::InputsHash() const {
  std::uint64_t hash = kFnvStart;
  const NavigationGraphSettings& s = settings_;
  // The y of both corners is ignored by a bake and so stays out of the hash.
  for (float value : {s.min.x, s.min.z, s.max.x, s.max.z, s.height, s.clearance, s.cellSize})
    hash = Fnv(hash, &value, sizeof value);
  hash = Fnv(hash, &s.obstacleLayers, sizeof s.obstacleLayers);
  hash = Fnv(hash, &s.tileCells, sizeof s.tileCells);
  Bounds area = Bounds::FromMinMax(s.min, s.max);
  // Colliders outside the area can still take clearance from its edge, so the search goes beyond
  // it.
  area.Expand(2 * s.clearance);
  for (const Footprint& footprint : Obstacles(s, area))
    for (const auto& polygon : footprint.polygons)
      for (glm::vec3 p : polygon) {
        // Only x and z count. The polygons are hashed in the order in which physics lists their
        // colliders, so the same level must list them in the same order to give the same value.
        hash = Fnv(hash, &p.x, sizeof p.x);
        hash = Fnv(hash, &p.z, sizeof p.z);
      }
  return hash;
}

// --- bytes
// ----------------------------------------------------------------------------------------

void NavigationGraph::Write(std::vector<std::uint8_t>& out) const {
  Put(out, kGraphMagic);
  Put(out, kGraphVersion);
  Put(out, settings_.min.x);
  Put(out, settings_.min.z);
  Put(out, settings_.max.x);
  Put(out, settings_.max.z);
  Put(out, settings_.height);
  Put(out, settings_.obstacleLayers);
  Put(out, settings_.clearance);
  Put(out, settings_.cellSize);
  Put(out, settings_.tileCells);
  Put(out, bakedHash_);
  // Gathered aside, because the count, the checksum and the size come before the tiles in the
  // output.
  std::vector<std::uint8_t> tiles;
  std::uint32_t count = 0;
  const dtNavMesh& mesh = *detour_->mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i) {
    const dtMeshTile* tile = mesh.getTile(i);
    // Slots without a tile are left out, so a place with nothing walkable is simply missing from
    // the file.
    if (!tile || !tile->header || !tile->dataSize) continue;
    Put(tiles, static_cast<std::uint32_t>(tile->dataSize));
    tiles.insert(tiles.end(), tile->data, tile->data + tile->dataSize);
    ++count;
  }
  Put(out, count);
  // Covers the size in front of each tile as well as its bytes.
  Put(out, Fnv(kFnvStart, tiles.data(), tiles.size()));
  Put(out, static_cast<std::uint64_t>(tiles.size()));
  out.insert(out.end(), tiles.begin(), tiles.end());
}

// A tile sits in this graph's grid, on its one layer, and covers the square that its place gives
// it: one baked with other settings would have Detour look for it where it is not.
bool NavigationGraph::TileFitsItsPlace(const unsigned char* tile) const {
  dtMeshHeader header;
  // Call this after TileIsSound: the offsets below follow the header's counts without checking
  // them again.
  std::memcpy(&header, tile, sizeof header);
  // Detour's tile y is the graph's z.
  if (header.x < 0 || header.y < 0 || header.x >= tilesX_ || header.y >= tilesZ_ ||
      header.layer != 0)
    return false;
  for (float v : {header.bmin[0], header.bmin[2], header.bmax[0], header.bmax[2]})
    if (!std::isfinite(v)) return false;
  const Bounds place = TileBounds(header.x, header.y);
  const float centerX = (header.bmin[0] + header.bmax[0]) / 2;
  const float centerZ = (header.bmin[2] + header.bmax[2]) / 2;
  // The centre is compared and not the edges, as the bounds may reach past the square by the rim.
  if (!(centerX >= place.min().x && centerX <= place.max().x && centerZ >= place.min().z &&
        centerZ <= place.max().z))
    return false;
  // No wider than its place and the border that a bake adds round it, and at the graph's height.
  const float border = settings_.clearance + 4 * settings_.cellSize;
  // The rim of a bake is ceil(clearance / cellSize) + 3 cells, and rounding up adds less than one
  // cell, hence the 4. For a tile of 64, a clearance of 5 and cells of 1 this gives 64 + 2 * 9 + 1
  // = 83.
  const float reach = place.max().x - place.min().x + 2 * border + 1;
  if (!(header.bmax[0] - header.bmin[0] <= reach && header.bmax[2] - header.bmin[2] <= reach &&
        header.bmin[1] <= settings_.height + kTileSlab &&
        header.bmax[1] >= settings_.height - kTileSlab &&
        header.bmax[1] - header.bmin[1] <= 2 * kTileSlab))
    return false;
  // Every vertex inside the tile's own bounds, as Detour's builder puts them.
  const unsigned char* at = tile + Aligned4(sizeof(dtMeshHeader));
  const auto* verts = reinterpret_cast<const float*>(at);
  // Steps over the vertices, polygons, links and detail entries to reach the detail vertices.
  const auto* detailVerts = reinterpret_cast<const float*>(
      at + Aligned4(12LL * header.vertCount) +
      Aligned4(static_cast<long long>(sizeof(dtPoly)) * header.polyCount) +
      Aligned4(static_cast<long long>(sizeof(dtLink)) * header.maxLinkCount) +
      Aligned4(static_cast<long long>(sizeof(dtPolyDetail)) * header.detailMeshCount));
  // One unit of slack is allowed on each side; a coordinate that is not a number fails the negated
  // test.
  auto inside = [&header](const float* v) {
    for (int axis = 0; axis < 3; ++axis)
      if (!(v[axis] >= header.bmin[axis] - 1 && v[axis] <= header.bmax[axis] + 1)) return false;
    return true;
  };
  for (int i = 0; i < header.vertCount; ++i)
    if (!inside(verts + 3 * i)) return false;
  for (int i = 0; i < header.detailVertCount; ++i)
    if (!inside(detailVerts + 3 * i)) return false;
  return true;
}

// Reads one graph from the front of the span and leaves the span at whatever follows it. Each kind
// of damage throws, and the half-made graph is freed on the way out.
std::unique_ptr<NavigationGraph> NavigationGraph::Read(std::span<const std::uint8_t>& in) {
  if (Take<std::uint32_t>(in, "header") != kGraphMagic)
    throw std::runtime_error("these bytes are not a navigation graph");
  const auto version = Take<std::uint32_t>(in, "header");
  if (version != kGraphVersion)
    throw std::runtime_error(
        fmt::format("navigation graph version {} (this build reads {})", version, kGraphVersion));
  NavigationGraphSettings s;
  s.min.x = Take<float>(in, "settings");
  s.min.z = Take<float>(in, "settings");
  s.max.x = Take<float>(in, "settings");
  s.max.z = Take<float>(in, "settings");
  s.height = Take<float>(in, "settings");
  s.obstacleLayers = Take<std::uint32_t>(in, "settings");
  s.clearance = Take<float>(in, "settings");
  s.cellSize = Take<float>(in, "settings");
  s.tileCells = Take<int>(in, "settings");
  // Not-a-number values are sorted out first, because the range tests below would let them
  // through.
  for (float v : {s.min.x, s.min.z, s.max.x, s.max.z, s.height, s.clearance, s.cellSize})
    if (!std::isfinite(v)) throw std::runtime_error("the navigation graph's settings are damaged");
  for (float v : {s.min.x, s.min.z, s.max.x, s.max.z, s.height})
    if (std::abs(v) > kFarthestCoordinate)
      throw std::runtime_error("the navigation graph's settings are damaged");
  // Checked before the constructor divides by the cell size and counts tiles. With cells of 1 a
  // clearance of up to 1024 is accepted.
  if (s.cellSize <= 0 || s.cellSize > kLargestCell || s.max.x < s.min.x || s.max.z < s.min.z ||
      s.clearance < 0 || s.clearance > s.cellSize * kMostClearanceCells)
    throw std::runtime_error("the navigation graph's settings are damaged");
  // Gives an empty grid made from the stored settings. The constructor still clamps, and throws
  // for too many tiles.
  auto graph = std::make_unique<NavigationGraph>(s);
  graph->bakedHash_ = Take<std::uint64_t>(in, "settings");
  const auto count = Take<std::uint32_t>(in, "tile table");
  const auto checksum = Take<std::uint64_t>(in, "tile table");
  const auto size = Take<std::uint64_t>(in, "tile table");
  // Must come before the checksum, which reads as many bytes as the file claims to have.
  if (size > in.size()) throw std::runtime_error("the navigation graph ends inside its tiles");
  if (Fnv(kFnvStart, in.data(), size) != checksum)
    throw std::runtime_error("the navigation graph's tiles are damaged (checksum)");
  // From here on only the tiles' own bytes can be reached, so a wrong tile size cannot run into
  // the next graph.
  std::span<const std::uint8_t> tiles = in.first(size);
  in = in.subspan(size);
  for (std::uint32_t i = 0; i < count; ++i) {
    const auto tileSize = Take<std::uint32_t>(tiles, "tiles");
    if (tileSize > tiles.size())
      throw std::runtime_error("the navigation graph's tiles are damaged");
    // Checked in the copy, whose start is aligned as Detour's own arrays are.
    auto* data = static_cast<unsigned char*>(dtAlloc(tileSize, DT_ALLOC_PERM));
    std::memcpy(data, tiles.data(), tileSize);
    tiles = tiles.subspan(tileSize);
    // The order matters: the second check relies on the counts that the first has tested, and
    // addTile comes last because it takes over the data. If any of them fails, the copy is still
    // ours and is freed.
    if (!TileIsSound(data, tileSize) || !graph->TileFitsItsPlace(data) ||
        dtStatusFailed(graph->detour_->mesh->addTile(data, static_cast<int>(tileSize),
                                                     DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(data);
      throw std::runtime_error(fmt::format("tile {} of the navigation graph is damaged", i));
    }
  }
  return graph;
}

// --- searching
// ------------------------------------------------------------------------------------

namespace {

// Finds the polygon nearest to a point and the spot on it. Returns 0 when even the widest reach
// finds none, and the spot must not be used then.
dtPolyRef Snap(const dtNavMeshQuery& query, const dtQueryFilter& filter, glm::vec3 point,
               float height, float* snapped) {
  // The point's own height is replaced by the graph's, so a unit far above or below still finds
  // the surface.
  const float at[3] = {point.x, height, point.z};
  // Small boxes are cheap to search and mostly enough. A point 30 units off the edge is missed
  // with a reach of 10 and found with 100.
  for (float reach : kSnapReach) {
    const float extents[3] = {reach, 4, reach};
    dtPolyRef ref = 0;
    // Detour also reports success when the box is empty, so the reference is tested too.
    if (dtStatusSucceed(query.findNearestPoly(at, extents, &filter, &ref, snapped)) && ref)
      return ref;
  }
  return 0;
}

}  // namespace

NavigationPath NavigationGraph::FindPath(glm::vec3 from, glm::vec3 to) const {
  NavigationPath result;
  const dtNavMeshQuery& query = *detour_->query;
  float start[3];
  float goal[3];
  const dtPolyRef startRef = Snap(query, detour_->filter, from, settings_.height, start);
  const dtPolyRef goalRef = Snap(query, detour_->filter, to, settings_.height, goal);
  // An end that cannot be placed on the graph gives a path without corners.
  if (!startRef || !goalRef) return result;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  const dtStatus status = query.findPath(startRef, goalRef, start, goal, &detour_->filter,
                                         polys.data(), &count, kMaxPathPolys);
  if (dtStatusFailed(status) || count == 0) return result;
  float end[3] = {goal[0], goal[1], goal[2]};
  if (polys[count - 1] != goalRef) {
    // Unreachable: go as near as the last reachable polygon gets.
    result.partial = true;
    // Moves the end to the spot on the last polygon that is nearest to the goal.
    query.closestPointOnPoly(polys[count - 1], goal, end, nullptr);
  }
  std::vector<float> corners(kMaxCorners * 3);
  std::vector<unsigned char> flags(kMaxCorners);
  std::vector<dtPolyRef> refs(kMaxCorners);
  int cornerCount = 0;
  // Pulls the row of polygons tight into corners: start, turns and end.
  query.findStraightPath(start, end, polys.data(), count, corners.data(), flags.data(), refs.data(),
                         &cornerCount, kMaxCorners);
  for (int i = 0; i < cornerCount; ++i)
    result.corners.emplace_back(corners[i * 3], settings_.height, corners[i * 3 + 2]);
  if (result.corners.empty()) return result;
  // The path ends exactly on the chosen end, at the graph's height.
  result.corners.back() = {end[0], settings_.height, end[2]};
  result.found = true;
  return result;
}

bool NavigationGraph::IsClear(glm::vec3 from, glm::vec3 to) const {
  const dtNavMeshQuery& query = *detour_->query;
  float start[3];
  const dtPolyRef startRef = Snap(query, detour_->filter, from, settings_.height, start);
  if (!startRef) return false;
  // Unlike the start, the target is not snapped, so one that lies off the graph counts as blocked.
  const float end[3] = {to.x, settings_.height, to.z};
  float t = 0;
  float normal[3];
  dtPolyRef path[64];
  int count = 0;
  if (dtStatusFailed(
          query.raycast(startRef, start, end, &detour_->filter, &t, normal, path, &count, 64)))
    return false;
  // Detour sets t to FLT_MAX when the ray arrives without meeting an edge; otherwise t is the part
  // of the way covered, such as 0.5 for halfway. The list of 64 polygons is not used, and a longer
  // row does not change t.
  return t == FLT_MAX;
}

}  // namespace engine
