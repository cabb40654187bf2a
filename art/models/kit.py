"""Modelling kit: faceted low-poly parts, baked occlusion and a binary glTF writer.

A model is a tree of Nodes. Each node may hold a Mesh made of flat polygons, each
polygon with one colour and one material. Polygons keep their own corners, so
every face is flat-shaded, and the corner colours carry the baked occlusion.
Units are metres; x right, y up, z forward.
"""
import json
import math
import struct

import numpy as np

try:
    from mathutils import Vector
    from mathutils.bvhtree import BVHTree
except ImportError:  # outside Blender: no occlusion baking
    BVHTree = None


def hexcol(h):
    h = h.lstrip('#')
    return tuple(int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


# Palette, from the game's colour table plus a few neutral working colours.
ORANGE = hexcol('FF6B1A')
NAVY = hexcol('1F4E79')
WHITE = hexcol('F4F7FA')
BLACK = hexcol('1B1B1F')
RED = hexcol('C1272D')
AMBER = hexcol('FFC233')
DEEP = hexcol('0B3A53')
ICE = hexcol('7FE0E0')
PANEL = hexcol('000F21')
STEEL = hexcol('6C7A86')
DARK = hexcol('2B3038')
GLASS = hexcol('1C3548')
RUST = hexcol('8A4B2A')
ROCK = hexcol('3A4049')
ROCK2 = hexcol('4B525C')
SNOW = hexcol('E9F1F6')
WOOD = hexcol('7A5738')
GREEN = hexcol('2F7D4F')
TEAL = hexcol('2A8C8C')
GREY = hexcol('9AA5AE')
RUBBER = hexcol('25282D')
OLIVE = hexcol('4E5A3A')
YELLOW = hexcol('E8B923')

# Materials. Glow materials carry their own emissive colour.
MATERIALS = {
    'paint': {'name': 'paint'},
    'glass': {'name': 'glass', 'rough': 0.25},
    'glow_warm': {'name': 'glow_warm', 'emissive': [1.0, 0.78, 0.42]},
    'glow_red': {'name': 'glow_red', 'emissive': [1.0, 0.12, 0.1]},
    'glow_green': {'name': 'glow_green', 'emissive': [0.15, 1.0, 0.3]},
    'glow_white': {'name': 'glow_white', 'emissive': [1.0, 1.0, 0.95]},
    'glow_amber': {'name': 'glow_amber', 'emissive': [1.0, 0.76, 0.2]},
    'glow_cyan': {'name': 'glow_cyan', 'emissive': [0.4, 0.95, 1.0]},
    'blend': {'name': 'rotor_blur', 'blend': True},
    'foam': {'name': 'foam_shore', 'blend': True},
}


def _plane_2d(pts):
    """The polygon's points in 2D, on the plane across its largest normal axis, turning
    counter-clockwise."""
    p = np.asarray(pts, dtype=float)
    n = np.zeros(3)
    for i in range(len(p)):
        n += np.cross(p[i], p[(i + 1) % len(p)])
    k = int(np.argmax(np.abs(n)))
    a, b = [(1, 2), (2, 0), (0, 1)][k]
    q = p[:, [a, b]]
    return q if n[k] > 0 else q * [1, -1]


def _convex(pts):
    q = _plane_2d(pts)
    m = len(q)
    for i in range(m):
        e0 = q[(i + 1) % m] - q[i]
        e1 = q[(i + 2) % m] - q[(i + 1) % m]
        if e0[0] * e1[1] - e0[1] * e1[0] < -1e-9:
            return False
    return True


def _ear_clip(pts):
    """Triangles of a simple (possibly concave) polygon, keeping its winding."""
    q = _plane_2d(pts)
    idx = list(range(len(pts)))
    tris = []

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    guard = 0
    while len(idx) > 3 and guard < 1000:
        guard += 1
        for k in range(len(idx)):
            i0, i1, i2 = idx[k - 1], idx[k], idx[(k + 1) % len(idx)]
            if cross(q[i0], q[i1], q[i2]) <= 1e-12:
                continue
            inside = False
            for j in idx:
                if j in (i0, i1, i2):
                    continue
                if (cross(q[i0], q[i1], q[j]) >= 0 and cross(q[i1], q[i2], q[j]) >= 0
                        and cross(q[i2], q[i0], q[j]) >= 0):
                    inside = True
                    break
            if not inside:
                tris.append([pts[i0], pts[i1], pts[i2]])
                idx.pop(k)
                break
        else:
            break  # degenerate: fall back to a fan for what is left
    for k in range(1, len(idx) - 1):
        tris.append([pts[idx[0]], pts[idx[k]], pts[idx[k + 1]]])
    return tris


class Mesh:
    def __init__(self):
        self.verts = []      # list of (x, y, z)
        self.polys = []      # list of (indices, colour rgba, material)
        self.corner_alpha = {}  # vertex index -> alpha, where a polygon fades across its face

    def add_poly(self, pts, col, mat='paint', alphas=None):
        if alphas is not None:
            # a fading polygon keeps its corners as given (it must be convex)
            base = len(self.verts)
            self.verts.extend(tuple(float(c) for c in p) for p in pts)
            self.corner_alpha.update({base + k: float(a) for k, a in enumerate(alphas)})
            self.polys.append((list(range(base, base + len(pts))), tuple(col[:3]) + (1.0,), mat))
            return
        clean = []
        for p in pts:
            p = tuple(float(c) for c in p)
            if not clean or max(abs(a - b) for a, b in zip(p, clean[-1])) > 1e-7:
                clean.append(p)
        while len(clean) > 1 and max(abs(a - b) for a, b in zip(clean[0], clean[-1])) <= 1e-7:
            clean.pop()
        if len(clean) < 3:
            return
        pts = clean
        if len(pts) > 3 and not _convex(pts):
            for tri in _ear_clip(pts):
                self.add_poly(tri, col, mat)
            return
        base = len(self.verts)
        self.verts.extend(tuple(float(c) for c in p) for p in pts)
        if len(col) == 3:
            col = (col[0], col[1], col[2], 1.0)
        self.polys.append((list(range(base, base + len(pts))), col, mat))

    def tri_count(self):
        return sum(len(p[0]) - 2 for p in self.polys)

    def merge(self, other):
        for idx, col, mat in other.polys:
            alphas = [other.corner_alpha[i] for i in idx] if idx[0] in other.corner_alpha else None
            self.add_poly([other.verts[i] for i in idx], col, mat, alphas)


class Node:
    def __init__(self, name, pos=(0, 0, 0), mesh=None, rot=None, children=None, ao=True):
        self.name = name
        self.pos = tuple(float(c) for c in pos)
        self.rot = rot  # quaternion (x, y, z, w) or None
        self.mesh = mesh
        self.children = children or []
        self.ao = ao    # contributes to and receives occlusion

    def add(self, child):
        self.children.append(child)
        return child

    def walk(self, origin=(0, 0, 0)):
        o = tuple(a + b for a, b in zip(origin, self.pos))
        yield self, o
        for c in self.children:
            yield from c.walk(o)

    def tri_count(self):
        return sum(n.mesh.tri_count() for n, _ in self.walk() if n.mesh and n.name != 'collision')


# ---------------------------------------------------------------- transforms

def rot_x(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[1, 0, 0], [0, c, -s], [0, s, c]])


def rot_y(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, 0, s], [0, 1, 0], [-s, 0, c]])


def rot_z(deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    return np.array([[c, -s, 0], [s, c, 0], [0, 0, 1]])


def xf(pts, at=(0, 0, 0), rot=None, scale=None):
    p = np.asarray(pts, dtype=float)
    if scale is not None:
        p = p * np.asarray(scale, dtype=float)
    if rot is not None:
        p = p @ np.asarray(rot).T
    return p + np.asarray(at, dtype=float)


# ---------------------------------------------------------------- primitives
# Each returns the mesh it added to, so that calls chain.

def box(m, size, at=(0, 0, 0), col=GREY, rot=None, mat='paint', top=None, taper=None, skip=()):
    """Box of size (w, h, d) centred at `at`. `taper` = (sx, sz) scales the top face;
    `top` colours the top face differently. `skip` names faces to leave out."""
    w, h, d = (s / 2.0 for s in size)
    tx, tz = taper if taper else (1.0, 1.0)
    p = np.array([
        [-w, -h, -d], [w, -h, -d], [w, -h, d], [-w, -h, d],
        [-w * tx, h, -d * tz], [w * tx, h, -d * tz], [w * tx, h, d * tz], [-w * tx, h, d * tz]])
    p = xf(p, at, rot)
    faces = {
        'bottom': [0, 1, 2, 3], 'top': [4, 7, 6, 5], 'back': [0, 4, 5, 1],
        'front': [3, 2, 6, 7], 'left': [0, 3, 7, 4], 'right': [1, 5, 6, 2]}
    for k, f in faces.items():
        if k in skip:
            continue
        c = top if (k == 'top' and top is not None) else col
        m.add_poly([p[i] for i in f], c, mat)
    return m


def prism(m, profile, depth, axis='x', at=(0, 0, 0), col=GREY, rot=None, mat='paint', caps=True, side_col=None):
    """Extrudes a 2D profile (counter-clockwise, in the plane across `axis`) by `depth`."""
    prof = np.asarray(profile, dtype=float)
    area = 0.5 * sum(prof[i - 1][0] * prof[i][1] - prof[i][0] * prof[i - 1][1] for i in range(len(prof)))
    # z keeps a counter-clockwise profile; x and y mirror the plane, so they want it clockwise
    if (area < 0) == (axis == 'z'):
        prof = prof[::-1]
    n = len(prof)
    h = depth / 2.0
    a = []
    b = []
    for u, v in prof:
        if axis == 'x':      # profile in (z, y)
            a.append([-h, v, u]); b.append([h, v, u])
        elif axis == 'z':    # profile in (x, y)
            a.append([u, v, -h]); b.append([u, v, h])
        else:                # 'y': profile in (x, z)
            a.append([u, -h, v]); b.append([u, h, v])
    a = xf(a, at, rot)
    b = xf(b, at, rot)
    sc = side_col or col
    for i in range(n):
        j = (i + 1) % n
        m.add_poly([a[i], a[j], b[j], b[i]], sc, mat)
    if caps:
        m.add_poly(list(a[::-1]), col, mat)
        m.add_poly(list(b), col, mat)
    return m


def _fix_winding_last(m, count, centre):
    """Turns the last `count` polygons so that they face away from the given centre."""
    c = np.asarray(centre, dtype=float)
    polys = m.polys[-count:]
    pts = np.array([m.verts[i] for idx, _, _ in polys for i in idx])
    c = pts.mean(axis=0)
    for k, (idx, col, mat) in enumerate(polys):
        p = np.array([m.verts[i] for i in idx])
        nrm = poly_normal(p)
        if np.dot(nrm, p.mean(axis=0) - c) < 0:
            m.polys[len(m.polys) - count + k] = (idx[::-1], col, mat)


def poly_normal(p):
    p = np.asarray(p)
    n = np.zeros(3)
    for i in range(len(p)):
        a, b = p[i], p[(i + 1) % len(p)]
        n += np.cross(a, b)
    ln = np.linalg.norm(n)
    return n / ln if ln > 1e-12 else np.array([0.0, 1.0, 0.0])


def cylinder(m, r, h, n=8, at=(0, 0, 0), axis='y', col=GREY, mat='paint', r2=None, caps=(True, True),
             cap_col=None, rot=None, phase=0.5):
    """Cylinder (or a cone frustum with top radius r2) centred at `at`, along `axis`."""
    r2 = r if r2 is None else r2
    ring0, ring1 = [], []
    for i in range(n):
        a = 2 * math.pi * (i + phase) / n
        c, s = math.cos(a), math.sin(a)
        ring0.append([c * r, -h / 2, s * r])
        ring1.append([c * r2, h / 2, s * r2])
    pts = np.array(ring0 + ring1)
    if axis == 'x':
        pts = pts @ rot_z(-90).T
    elif axis == 'z':
        pts = pts @ rot_x(90).T
    pts = xf(pts, at, rot)
    cnt = 0
    for i in range(n):
        j = (i + 1) % n
        if r2 > 1e-6 or r > 1e-6:
            m.add_poly([pts[i], pts[j], pts[n + j], pts[n + i]], col, mat); cnt += 1
    cc = cap_col or col
    if caps[0] and r > 1e-6:
        m.add_poly([pts[i] for i in range(n)][::-1], cc, mat); cnt += 1
    if caps[1] and r2 > 1e-6:
        m.add_poly([pts[n + i] for i in range(n)], cc, mat); cnt += 1
    _fix_winding_last(m, cnt, at)
    return m


def cone(m, r, h, n=8, at=(0, 0, 0), axis='y', col=GREY, mat='paint', rot=None):
    return cylinder(m, r, h, n, at, axis, col, mat, r2=0.0, caps=(True, False), rot=rot)


def sphere(m, r, at=(0, 0, 0), col=GREY, rings=4, segs=8, mat='paint', scale=(1, 1, 1), rot=None):
    pts = []
    for i in range(1, rings):
        t = math.pi * i / rings
        for j in range(segs):
            a = 2 * math.pi * (j + 0.5 * (i % 2)) / segs
            pts.append([math.sin(t) * math.cos(a), math.cos(t), math.sin(t) * math.sin(a)])
    pts = [[0, 1, 0]] + pts + [[0, -1, 0]]
    p = xf(np.array(pts) * r, at, rot, scale)
    top, bot = 0, len(pts) - 1
    cnt = 0
    for j in range(segs):
        k = (j + 1) % segs
        m.add_poly([p[top], p[1 + k], p[1 + j]], col, mat); cnt += 1
    for i in range(rings - 2):
        for j in range(segs):
            k = (j + 1) % segs
            a0, a1 = 1 + i * segs + j, 1 + i * segs + k
            b0, b1 = 1 + (i + 1) * segs + j, 1 + (i + 1) * segs + k
            m.add_poly([p[a0], p[a1], p[b1]], col, mat)
            m.add_poly([p[a0], p[b1], p[b0]], col, mat); cnt += 2
    base = 1 + (rings - 2) * segs
    for j in range(segs):
        k = (j + 1) % segs
        m.add_poly([p[bot], p[base + j], p[base + k]], col, mat); cnt += 1
    _fix_winding_last(m, cnt, at)
    return m


def loft(m, sections, col=GREY, mat='paint', caps=(True, True), cols=None, cap_cols=None):
    """Joins rings of equal length (each a list of 3D points, in order around) with quads.
    `cols(i, j)` may colour each band quad; caps close the first and last ring."""
    secs = [np.asarray(s, dtype=float) for s in sections]
    n = len(secs[0])

    def put(pts, c, away_from):
        nrm = poly_normal(pts)
        if np.dot(nrm, np.mean(pts, axis=0) - away_from) < 0:
            pts = pts[::-1]
        m.add_poly(pts, c, mat)

    for i in range(len(secs) - 1):
        a, b = secs[i], secs[i + 1]
        local = (a.mean(axis=0) + b.mean(axis=0)) / 2
        for j in range(n):
            k = (j + 1) % n
            c = cols(i, j) if cols else col
            if c is None:
                continue
            put([a[j], a[k], b[k], b[j]], c, local)
    cc = cap_cols or (col, col)
    if caps[0]:
        put(list(secs[0]), cc[0], secs[1].mean(axis=0))
    if caps[1]:
        put(list(secs[-1]), cc[1], secs[-2].mean(axis=0))
    return m


def ring(cx, cy, z, rx, ry, n=8, flat_bottom=None, phase=0.5):
    """Section ring in the x-y plane at depth z: an ellipse with n points; `flat_bottom`
    flattens points below that height (for keels and skids)."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * (i + phase) / n
        x = cx + math.cos(a) * rx
        y = cy + math.sin(a) * ry
        if flat_bottom is not None:
            y = max(y, flat_bottom)
        pts.append([x, y, z])
    return pts


def hull_section(z, half_beam, deck_y, keel_y, flare=0.15, n_side=2, chine=0.5):
    """A ship section at depth z: deck edge, chine, keel; mirrored; listed around."""
    hb = half_beam
    right = [
        [hb * (1 + flare * 0.3), deck_y, z],
        [hb, deck_y - (deck_y - keel_y) * 0.45, z],
        [hb * chine, keel_y + (deck_y - keel_y) * 0.1, z],
        [0.0 * hb, keel_y, z]]
    left = [[-p[0], p[1], p[2]] for p in reversed(right)]
    return right + left[1:]  # keel shared once


def flip_x(m):
    """Mirrors a mesh across x = 0 (keeping faces outward)."""
    out = Mesh()
    for idx, col, mat in m.polys:
        pts = [(-m.verts[i][0], m.verts[i][1], m.verts[i][2]) for i in idx]
        out.add_poly(pts[::-1], col, mat)
    return out


def transformed(m, at=(0, 0, 0), rot=None, scale=None):
    out = Mesh()
    for idx, col, mat in m.polys:
        pts = xf([m.verts[i] for i in idx], at, rot, scale)
        if scale is not None and np.prod(np.sign(scale)) < 0:
            pts = pts[::-1]
        out.add_poly(pts, col, mat)
    return out


def recolour(m, col):
    m.polys = [(idx, col if len(col) == 4 else (*col, 1.0), mat) for idx, _, mat in m.polys]
    return m


# ---------------------------------------------------------------- occlusion

def _fib_dirs(n):
    """Cosine-weighted hemisphere directions about +z, evenly spread."""
    out = []
    ga = math.pi * (3 - math.sqrt(5))
    for i in range(n):
        r = math.sqrt((i + 0.5) / n)
        a = i * ga
        out.append((r * math.cos(a), r * math.sin(a), math.sqrt(max(0.0, 1 - r * r))))
    return np.array(out)


def bake_occlusion(root, distance, rays=20, strength=0.75, ground=False, floor=0.28):
    """Darkens polygon corners by the share of short rays that hit the model."""
    if BVHTree is None:
        return
    verts, tris = [], []
    for node, origin in root.walk():
        if not node.mesh or not node.ao or node.name == 'collision':
            continue
        o = np.asarray(origin)
        for idx, col, mat in node.mesh.polys:
            if mat in ('blend', 'foam'):
                continue
            base = len(verts)
            verts.extend([tuple(np.asarray(node.mesh.verts[i]) + o) for i in idx])
            for k in range(1, len(idx) - 1):
                tris.append((base, base + k, base + k + 1))
    ground_first = len(tris)
    if ground:
        g = distance * 50
        base = len(verts)
        verts.extend([(-g, -0.02, -g), (g, -0.02, -g), (g, -0.02, g), (-g, -0.02, g)])
        tris.extend([(base, base + 2, base + 1), (base, base + 3, base + 2)])
    if not tris:
        return
    tree = BVHTree.FromPolygons([Vector(v) for v in verts], tris)
    dirs = _fib_dirs(rays)
    for node, origin in root.walk():
        if not node.mesh or not node.ao or node.name == 'collision':
            continue
        o = np.asarray(origin)
        m = node.mesh
        m.corner_ao = {}
        for pi, (idx, col, mat) in enumerate(m.polys):
            if mat in ('blend', 'foam'):
                continue
            p = np.array([m.verts[i] for i in idx]) + o
            nrm = poly_normal(p)
            t = np.cross(nrm, [0, 1, 0] if abs(nrm[1]) < 0.9 else [1, 0, 0])
            t /= np.linalg.norm(t)
            b = np.cross(nrm, t)
            world = dirs[:, 0:1] * t + dirs[:, 1:2] * b + dirs[:, 2:3] * nrm
            cen = p.mean(axis=0)
            for ci, vi in enumerate(idx):
                # sample a little inside the polygon so edges are not self-shadowed
                q = p[ci] * 0.9 + cen * 0.1 + nrm * (distance * 0.02 + 0.005)
                qv = Vector(q)
                hits = 0.0
                for d in world:
                    loc, _, fi, dist = tree.ray_cast(qv, Vector(d), distance)
                    if loc is not None:
                        # the sea occludes more softly than the model itself
                        w = 0.45 if fi is not None and fi >= ground_first else 1.0
                        hits += w * (1.0 - (dist / distance) * 0.5)
                occ = hits / len(world)
                m.corner_ao[vi] = max(floor, 1.0 - strength * occ)


# ---------------------------------------------------------------- glTF writer

def srgb_to_linear(c):
    """The palette is written as screen colours; glTF vertex colours are linear."""
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def _quat_list(q):
    return [float(c) for c in q]


def write_glb(root, path):
    """Writes the node tree as binary glTF: one mesh per node, a primitive per material,
    positions, flat normals, vertex colours (RGBA, normalised bytes) and 16/32-bit indices."""
    buf = bytearray()
    gltf = {'asset': {'version': '2.0', 'generator': 'kestle art kit'},
            'scene': 0, 'scenes': [{'nodes': [0]}], 'nodes': [], 'meshes': [],
            'accessors': [], 'bufferViews': [], 'materials': [], 'buffers': []}
    mat_index = {}

    def material(key):
        if key not in mat_index:
            spec = MATERIALS[key]
            mdef = {'name': spec['name'],
                    'pbrMetallicRoughness': {'baseColorFactor': [1, 1, 1, 1], 'metallicFactor': 0.0,
                                             'roughnessFactor': spec.get('rough', 0.85)}}
            if 'emissive' in spec:
                mdef['emissiveFactor'] = spec['emissive']
            if spec.get('blend'):
                mdef['alphaMode'] = 'BLEND'
                mdef['doubleSided'] = True
            mat_index[key] = len(gltf['materials'])
            gltf['materials'].append(mdef)
        return mat_index[key]

    def view(data, target=None):
        while len(buf) % 4:
            buf.append(0)
        off = len(buf)
        buf.extend(data)
        bv = {'buffer': 0, 'byteOffset': off, 'byteLength': len(data)}
        if target:
            bv['target'] = target
        gltf['bufferViews'].append(bv)
        return len(gltf['bufferViews']) - 1

    def accessor(arr, ctype, typ, target, normalized=False, minmax=False):
        bvi = view(arr.tobytes(), target)
        acc = {'bufferView': bvi, 'componentType': ctype, 'count': int(arr.shape[0]), 'type': typ}
        if normalized:
            acc['normalized'] = True
        if minmax:
            acc['min'] = [float(v) for v in arr.min(axis=0)]
            acc['max'] = [float(v) for v in arr.max(axis=0)]
        gltf['accessors'].append(acc)
        return len(gltf['accessors']) - 1

    def mesh_of(node):
        m = node.mesh
        ao = getattr(m, 'corner_ao', {})
        groups = {}
        for idx, col, mat in m.polys:
            key = None if node.name == 'collision' else mat
            groups.setdefault(key, []).append((idx, col))
        prims = []
        for key, polys in groups.items():
            pos, nrm, colr, ind = [], [], [], []
            for idx, col in polys:
                p = np.array([m.verts[i] for i in idx])
                n = poly_normal(p)
                base = len(pos)
                for ci, vi in enumerate(idx):
                    pos.append(p[ci])
                    nrm.append(n)
                    a = ao.get(vi, 1.0)
                    colr.append([srgb_to_linear(col[0]) * a, srgb_to_linear(col[1]) * a,
                                 srgb_to_linear(col[2]) * a, m.corner_alpha.get(vi, col[3])])
                for k in range(1, len(idx) - 1):
                    ind.extend([base, base + k, base + k + 1])
            pos = np.array(pos, dtype=np.float32)
            attrs = {'POSITION': accessor(pos, 5126, 'VEC3', 34962, minmax=True)}
            if key is not None:
                attrs['NORMAL'] = accessor(np.array(nrm, dtype=np.float32), 5126, 'VEC3', 34962)
                c8 = np.clip(np.round(np.array(colr) * 255), 0, 255).astype(np.uint8)
                attrs['COLOR_0'] = accessor(c8, 5121, 'VEC4', 34962, normalized=True)
            if len(pos) < 65536:
                ia = np.array(ind, dtype=np.uint16)
                ii = accessor(ia.reshape(-1, 1), 5123, 'SCALAR', 34963)
            else:
                ia = np.array(ind, dtype=np.uint32)
                ii = accessor(ia.reshape(-1, 1), 5125, 'SCALAR', 34963)
            prim = {'attributes': attrs, 'indices': ii, 'mode': 4}
            if key is not None:
                prim['material'] = material(key)
            prims.append(prim)
        gltf['meshes'].append({'name': node.name, 'primitives': prims})
        return len(gltf['meshes']) - 1

    def add_node(node):
        i = len(gltf['nodes'])
        nd = {'name': node.name}
        gltf['nodes'].append(nd)
        if any(abs(c) > 1e-9 for c in node.pos):
            nd['translation'] = list(node.pos)
        if node.rot is not None:
            nd['rotation'] = _quat_list(node.rot)
        if node.mesh and node.mesh.polys:
            nd['mesh'] = mesh_of(node)
        if node.name == 'collision':
            nd['extras'] = {'collision': True}
        kids = [add_node(c) for c in node.children]
        if kids:
            nd['children'] = kids
        return i

    add_node(root)
    while len(buf) % 4:
        buf.append(0)
    gltf['buffers'] = [{'byteLength': len(buf)}]
    if not gltf['materials']:
        del gltf['materials']
    js = json.dumps(gltf, separators=(',', ':')).encode()
    while len(js) % 4:
        js += b' '
    total = 12 + 8 + len(js) + 8 + len(buf)
    with open(path, 'wb') as f:
        f.write(struct.pack('<III', 0x46546C67, 2, total))
        f.write(struct.pack('<II', len(js), 0x4E4F534A))
        f.write(js)
        f.write(struct.pack('<II', len(buf), 0x004E4942))
        f.write(bytes(buf))


def collision_boxes(boxes):
    """A collision node from (size, centre) boxes."""
    m = Mesh()
    for size, at in boxes:
        box(m, size, at, col=GREY)
    return Node('collision', mesh=m, ao=False)
