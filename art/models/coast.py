"""The coast kit: fjord walls, headlands, islands, the far mountain ring, icebergs and floes,
and the buildings of the shore: lighthouse, harbour, crane, huts and a wreck."""
import math
import random

import numpy as np

from kit import *
from ships import windows_row

WET = hexcol('23272C')
SNOW2 = hexcol('D5E2EC')
# dark rock, a little warm, in three tones so the facets read through haze
ROCKS = [hexcol('464A50'), hexcol('55534F'), hexcol('3E4248'), hexcol('5E6064')]
FOAM = WHITE
FOAM_Y = 0.05      # the foam lies just over the still water line
ICE_DEEP = hexcol('3FB8C4')
ICE_BLUE = hexcol('D6EDF4')   # steep ice faces, white with a cold tint


class Bumps:
    """A smooth pseudo-random height field from a handful of sine waves."""

    def __init__(self, seed, count=7, base=80.0):
        r = random.Random(seed)
        self.w = [(r.uniform(0.5, 1.0) / (k + 1) ** 0.8, r.uniform(0.7, 1.3) * (k + 1) / base,
                   r.uniform(0.7, 1.3) * (k + 1) / base, r.uniform(0, 6.3), r.uniform(0, 6.3), r.uniform(0, 3.1))
                  for k in range(count)]

    def __call__(self, x, z):
        s = 0.0
        for a, fx, fz, px, pz, ang in self.w:
            c, sn = math.cos(ang), math.sin(ang)
            u = x * c - z * sn
            v = x * sn + z * c
            s += a * math.sin(u * fx + px) * math.cos(v * fz + pz)
        return s


def _facet_noise(p):
    """A steady pseudo-random number in [0, 1) for a face, from where it is."""
    c = p.mean(axis=0)
    return (math.sin(c[0] * 12.9898 + c[1] * 4.1414 + c[2] * 78.233) * 43758.5453) % 1.0


def terrain_colour(p, nrm, snow_line=25.0):
    """Dark wet rock at the water, snow on whatever faces up high enough to hold it,
    banded dark rock on the steep faces."""
    y = float(np.mean(p[:, 1]))
    if y < 3.0:
        return WET
    if nrm[1] > 0.6 and y > snow_line:
        return SNOW if nrm[1] > 0.78 else SNOW2
    if nrm[1] > 0.72 and y > snow_line * 0.45:
        return SNOW2
    band = int(y / 17 + _facet_noise(p) * 1.6)
    return ROCKS[band % len(ROCKS)]


def shore_foam(m, tris, width=20.0, inland=2.0, alpha=0.9):
    """A thin ring of foam on the water where the land `tris` meets it: each face runs from
    a little inland (hidden under the rock) out over the sea, opaque at the shore and fading
    to nothing at its outer edge. Corners shared by neighbouring faces move the same way,
    so the ring has no gaps."""
    crossings = {}   # edge -> (point on the water line, summed seaward direction)
    segments = []
    for t in tris:
        n = poly_normal(t)
        down = np.array([n[0], n[2]])
        if np.linalg.norm(down) < 1e-6:
            continue
        down /= np.linalg.norm(down)
        cut = []
        for i in range(3):
            a, b = t[i], t[(i + 1) % 3]
            if (a[1] > 0) == (b[1] > 0):
                continue
            key = tuple(sorted((tuple(np.round(a, 3)), tuple(np.round(b, 3)))))
            f = a[1] / (a[1] - b[1])
            q = a + (b - a) * f
            pt, acc = crossings.get(key, (q, np.zeros(2)))
            crossings[key] = (pt, acc + down)
            cut.append(key)
        if len(cut) == 2:
            segments.append(cut)
    # smooth the seaward directions along the shore, so the outer edge does not fold
    ways = {key: d / max(np.linalg.norm(d), 1e-6) for key, (q, d) in crossings.items()}
    near = {key: [] for key in crossings}
    for k0, k1 in segments:
        near[k0].append(k1)
        near[k1].append(k0)
    for _ in range(3):
        ways = {key: (d * 2 + sum((ways[o] for o in near[key]), np.zeros(2))) for key, d in ways.items()}
        ways = {key: d / max(np.linalg.norm(d), 1e-6) for key, d in ways.items()}
    for k0, k1 in segments:
        (q0, d0), (q1, d1) = (crossings[k0][0], ways[k0]), (crossings[k1][0], ways[k1])
        pts = [(q0[0] - d0[0] * inland, FOAM_Y, q0[2] - d0[1] * inland),
               (q1[0] - d1[0] * inland, FOAM_Y, q1[2] - d1[1] * inland),
               (q1[0] + d1[0] * width, FOAM_Y, q1[2] + d1[1] * width),
               (q0[0] + d0[0] * width, FOAM_Y, q0[2] + d0[1] * width)]
        _foam_quad(m, pts, [alpha, alpha, 0.0, 0.0])
    return m


def _foam_quad(m, pts, alphas):
    """One face of a foam ring, facing up. Where the ring turns sharply the quad may be
    bent; it is then cut along whichever diagonal keeps both halves facing up."""
    if poly_normal(np.array(pts))[1] < 0:
        pts, alphas = pts[::-1], alphas[::-1]
    p = [np.array(q) for q in pts]

    def up(a, b, c):
        return np.cross(p[b] - p[a], p[c] - p[a])[1] > 1e-9

    cuts = (((0, 1, 2), (0, 2, 3)), ((0, 1, 3), (1, 2, 3)))
    best = max(cuts, key=lambda cut: sum(up(*t) for t in cut))
    if best is cuts[0] and all(up(*t) for t in best):
        m.add_poly(pts, FOAM, 'foam', alphas)
        return
    for tri in best:
        if up(*tri):   # a half folded under its neighbour is left out
            m.add_poly([pts[i] for i in tri], FOAM, 'foam', [alphas[i] for i in tri])


def foam_outline(m, outline, width=12.0, inland=1.0, alpha=0.9):
    """Foam round a convex footprint given as (x, z) corners going round: the same fading
    ring as along a shore, mitred at the corners."""
    q = [np.array(c, dtype=float) for c in outline]
    k = len(q)
    area = sum(q[i][0] * q[(i + 1) % k][1] - q[(i + 1) % k][0] * q[i][1] for i in range(k))
    sign = 1.0 if area > 0 else -1.0

    def out_normal(a, b):
        e = (b - a) / np.linalg.norm(b - a)
        return np.array([e[1], -e[0]]) * sign

    miters = []
    for i in range(k):
        n0, n1 = out_normal(q[i - 1], q[i]), out_normal(q[i], q[(i + 1) % k])
        d = n0 + n1
        miters.append(d / max(np.dot(d, n1), 1e-3))
    for i in range(k):
        j = (i + 1) % k
        pts = [(q[i][0] - miters[i][0] * inland, FOAM_Y, q[i][1] - miters[i][1] * inland),
               (q[j][0] - miters[j][0] * inland, FOAM_Y, q[j][1] - miters[j][1] * inland),
               (q[j][0] + miters[j][0] * width, FOAM_Y, q[j][1] + miters[j][1] * width),
               (q[i][0] + miters[i][0] * width, FOAM_Y, q[i][1] + miters[i][1] * width)]
        _foam_quad(m, pts, [alpha, alpha, 0.0, 0.0])
    return m


def heightfield(m, xs, zs, hfun, colour=terrain_colour, base=-12.0, skirt=True, foam=None):
    """Triangulated height field over the grid xs by zs; each triangle is one flat face.
    A skirt closes the sides down to `base` so no gap shows at the water line. With `foam`
    (a width) a foam ring follows the water line."""
    H = [[max(base, hfun(x, z)) for x in xs] for z in zs]
    land = []
    for j in range(len(zs) - 1):
        for i in range(len(xs) - 1):
            a = np.array([xs[i], H[j][i], zs[j]])
            b = np.array([xs[i + 1], H[j][i + 1], zs[j]])
            c = np.array([xs[i + 1], H[j + 1][i + 1], zs[j + 1]])
            d = np.array([xs[i], H[j + 1][i], zs[j + 1]])
            tris = ([a, d, c], [a, c, b]) if (i + j) % 2 == 0 else ([a, d, b], [b, d, c])
            for t in tris:
                p = np.array(t)
                n = poly_normal(p)
                if n[1] < 0:
                    p = p[::-1]
                    n = -n
                if max(p[:, 1]) < -3.0:
                    continue  # wholly under the sea
                m.add_poly(list(p), colour(p, n))
                land.append(p)
    if skirt:
        edges = [[(xs[i], zs[0], H[0][i]) for i in range(len(xs))],
                 [(xs[-1], zs[j], H[j][-1]) for j in range(len(zs))],
                 [(xs[i], zs[-1], H[-1][i]) for i in reversed(range(len(xs)))],
                 [(xs[0], zs[j], H[j][0]) for j in reversed(range(len(zs)))]]
        centre = np.array([np.mean(xs), 0, np.mean(zs)])
        for e in edges:
            for k in range(len(e) - 1):
                (x0, z0, h0), (x1, z1, h1) = e[k], e[k + 1]
                if h0 < -3.0 and h1 < -3.0:
                    continue
                pts = np.array([(x0, base, z0), (x1, base, z1), (x1, h1, z1), (x0, h0, z0)])
                n = poly_normal(pts)
                if np.dot(n, pts.mean(axis=0) - centre) < 0:
                    pts = pts[::-1]
                m.add_poly(list(pts), WET if max(h0, h1) < 8 else ROCK)
    if foam:
        shore_foam(m, land, width=foam)
    return m


def _grid(lo, hi, n):
    return [lo + (hi - lo) * k / n for k in range(n + 1)]


def fjord_wall(seed=1, length=800.0, height=230.0, depth=220.0):
    """A long wall of rock, water on its +z side; a cliff up to a snowy ridge, which falls away
    again behind and at both ends so that the back and the ends are slopes, not walls."""
    def build(far=False):
        bumps = Bumps(seed, base=140)
        fine = Bumps(seed + 50, count=5, base=30)

        def h(x, z):
            t = (depth / 2 - z) / depth            # 0 at the water edge, 1 at the back
            edge = min(1.0, max(0.0, (length / 2 - abs(x)) / 120.0))  # ends fall away
            # ... and at the very end down to the sea, so no end is a flat cut face
            end = min(1.0, max(0.0, (length / 2 - abs(x)) / 45.0)) ** 0.7
            # steep from the water, a ridge, and a gentler fall behind, so it reads from both sides
            cliff = min(1.0, t * 3.2) ** 0.7 * min(1.0, max(0.0, 1 - t) * 2.2) ** 0.6
            ridge = height * (0.75 + 0.25 * bumps(x, z)) * cliff * (0.35 + 0.65 * edge) * end
            return ridge + 14 * fine(x, z) * cliff * end - 6 * (1 - cliff * end)

        nx, nz = (10, 3) if far else (36, 11)
        root = Node('fjord_wall')
        root.mesh = heightfield(Mesh(), _grid(-length / 2, length / 2, nx), _grid(-depth / 2, depth / 2, nz), h,
                                foam=None if far else 22.0)
        # the collider is the near wall itself, face for face, so that the helicopter meets
        # rock exactly where rock is drawn (the far wall is only ever seen from afar)
        col = Mesh()
        heightfield(col, _grid(-length / 2, length / 2, 36), _grid(-depth / 2, depth / 2, 11), h,
                    colour=lambda p, n: GREY)
        if not far:
            root.add(Node('collision', mesh=col, ao=False))
        return root
    return build


def headland(seed=3, size=420.0, height=160.0):
    """A rocky point: high towards its back (-z), falling away behind, and running out into the
    sea towards +z."""
    def build(far=False):
        bumps = Bumps(seed, base=90)

        def h(x, z):
            u = x / (size * 0.5)
            v = (z + size * 0.5) / size            # 0 at the back, 1 at the tip
            width = 1.0 - v * 0.7
            r = abs(u) / max(width, 0.05)
            # the back falls away to the sea behind its high ground, so it is no flat cut face
            back = min(1.0, v / 0.25) ** 0.6
            shape = max(0.0, 1 - r ** 2) * (1 - v ** 1.5) * back
            return height * shape * (0.8 + 0.3 * bumps(x, z)) - 10 * (1 - shape)

        n = 7 if far else 20
        root = Node('headland')
        root.mesh = heightfield(Mesh(), _grid(-size / 2, size / 2, n), _grid(-size / 2, size / 2, n), h,
                                foam=None if far else 20.0)
        col = Mesh()   # the near headland, face for face
        heightfield(col, _grid(-size / 2, size / 2, 20), _grid(-size / 2, size / 2, 20), h,
                    colour=lambda p, n: GREY)
        if not far:
            root.add(Node('collision', mesh=col, ao=False))
        return root
    return build


def island(seed=5, size=260.0, height=70.0):
    def build(far=False):
        bumps = Bumps(seed, base=60)

        def h(x, z):
            r = math.hypot(x, z) / (size * 0.5)
            r *= 1 + 0.18 * bumps(z, x)
            shape = max(0.0, 1 - r * r)
            return height * shape ** 0.8 * (0.8 + 0.35 * bumps(x, z)) - 8 * (1 - shape)

        n = 6 if far else 16
        root = Node('island')
        root.mesh = heightfield(Mesh(), _grid(-size / 2, size / 2, n), _grid(-size / 2, size / 2, n), h,
                                colour=lambda p, nn: terrain_colour(p, nn, snow_line=height * 0.45),
                                foam=None if far else 16.0)
        col = Mesh()   # the near island, face for face
        heightfield(col, _grid(-size / 2, size / 2, 16), _grid(-size / 2, size / 2, 16), h,
                    colour=lambda p, n: GREY)
        if not far:
            root.add(Node('collision', mesh=col, ao=False))
        return root
    return build


def mountain_ring(radius=5200.0, segs=56, cols=3, rows=4):
    """The far ring of mountains round the whole sea, seen only far away: dark rock faces
    broken by spurs and gullies, snow on every face that looks up, and bare rock where the
    flanks are too steep to hold it."""
    def build():
        rnd = random.Random(11)
        root = Node('mountain_ring')
        m = Mesh()
        peaks = [rnd.uniform(380, 900) for _ in range(segs)]
        n = segs * cols
        # the crest: peaks with saddles between them
        crest = []
        for k in range(n):
            i, f = divmod(k, cols)
            h0, h1 = peaks[i], peaks[(i + 1) % segs]
            u = f / cols
            saddle = min(h0, h1) * rnd.uniform(0.5, 0.75)
            crest.append(h0 * (1 - u) ** 2 + saddle * 2 * u * (1 - u) + h1 * u * u)
        # rows of corners from the water up to the crest; inner rows jut in and out as spurs
        grid = []
        for k in range(n):
            a = 2 * math.pi * k / n
            column = []
            for r in range(rows + 1):
                v = r / rows
                y = -20 + (crest[k] + 20) * v ** 0.9
                jut = 0.0 if r in (0, rows) else rnd.uniform(-0.035, 0.02)
                rr = radius * (1.0 + 0.06 * v + jut)
                column.append((math.cos(a) * rr, y, math.sin(a) * rr))
            grid.append(column)
        for k in range(n):
            c0, c1 = grid[k], grid[(k + 1) % n]
            for r in range(rows):
                for tri in ((c0[r], c1[r], c1[r + 1]), (c0[r], c1[r + 1], c0[r + 1])):
                    p = np.array(tri)
                    nrm = poly_normal(p)
                    cen = p.mean(axis=0)
                    if np.dot(nrm, [-cen[0], 0, -cen[2]]) < 0:
                        p = p[::-1]
                        nrm = -nrm
                    up = abs(nrm[1])
                    height = cen[1] / max(crest[k], 1.0)
                    if height > 0.55 and up > 0.3 or height > 0.8 and up > 0.12:
                        c = SNOW if up > 0.42 else SNOW2
                    elif height > 0.3 and up > 0.5:
                        c = SNOW2
                    else:
                        c = ROCKS[int(_facet_noise(p) * len(ROCKS))]
                    m.add_poly(list(p), c)
            # the back falls away behind the crest, seen only from far outside
            back0 = tuple(np.array(c0[rows]) * np.array([1.07, 0, 1.07]) + np.array([0, -20, 0]))
            back1 = tuple(np.array(c1[rows]) * np.array([1.07, 0, 1.07]) + np.array([0, -20, 0]))
            p = np.array([c0[rows], c1[rows], back1, back0])
            if poly_normal(p)[1] < 0:
                p = p[::-1]
            m.add_poly(list(p), ROCKS[0])
        root.mesh = m
        return root
    return build


def lumpy(m, rx, ry, rz, seed, at=(0, 0, 0), rings=5, segs=9, flat_top=0.0, top_col=WHITE):
    """A rough ice lump: a perturbed ellipsoid, optionally cut flat at the top, coloured by
    height: turquoise at and below the water line, white above, pale blue on steep faces."""
    rnd = random.Random(seed)
    tmp = Mesh()
    sphere(tmp, 1.0, rings=rings, segs=segs, col=WHITE)
    bump = {}
    out = []
    for idx, col, mat in tmp.polys:
        pts = []
        for i in idx:
            v = tmp.verts[i]
            key = tuple(round(c, 4) for c in v)
            if key not in bump:
                bump[key] = rnd.uniform(0.78, 1.18)
            s = bump[key]
            x, y, z = v[0] * rx * s, v[1] * ry * s, v[2] * rz * s
            if flat_top and y > ry * flat_top:
                y = ry * flat_top + (y - ry * flat_top) * 0.15
            pts.append((x + at[0], y + at[1], z + at[2]))
        out.append(pts)
    for pts in out:
        p = np.array(pts)
        n = poly_normal(p)
        lo, hi = p[:, 1].min(), p[:, 1].max()
        if hi < -0.5:
            c = ICE_DEEP               # seen through the water
        elif lo < 1.0:
            c = ICE                    # turquoise where the sea washes it
        elif n[1] > 0.35:
            c = top_col
        else:
            c = ICE_BLUE
        m.add_poly(pts, c)
    return m


def iceberg(seed, size=40.0, tabular=False):
    def lumps(m, far):
        r = random.Random(seed)
        rings, segs = (4, 7) if far else (6, 12)
        lumpy(m, size * 0.5, size * (0.35 if tabular else 0.6), size * r.uniform(0.4, 0.6), seed, at=(0, size * 0.12, 0),
              rings=rings, segs=segs, flat_top=0.45 if tabular else 0.0)
        if not far:
            lumpy(m, size * 0.25, size * 0.35, size * 0.22, seed + 1, at=(size * 0.2, size * 0.35, -size * 0.08),
                  rings=4, segs=8)
        return m

    def build(far=False):
        root = Node('iceberg')
        root.mesh = lumps(Mesh(), far)
        # the collider is the near berg itself: a box round it stood out at its corners
        if not far:
            root.add(Node('collision', mesh=lumps(Mesh(), False), ao=False))
        return root
    return build


def iceberg_breakable(seed=31, size=70.0):
    """An iceberg in four pieces (piece_1..4) that fit together; the game sets them adrift."""
    def build():
        root = Node('iceberg_breakable')
        spots = [(-0.22, 0.0, -0.2), (0.22, 0.0, -0.18), (-0.2, 0.0, 0.22), (0.24, 0.05, 0.2)]
        for k, (x, y, z) in enumerate(spots):
            m = Mesh()
            h = 0.45 + 0.15 * (k % 2)
            lumpy(m, size * 0.3, size * h, size * 0.3, seed + k, at=(0, size * 0.1, 0), rings=5, segs=9)
            root.add(Node('piece_%d' % (k + 1), pos=(x * size, y * size, z * size), mesh=m))
        root.add(collision_boxes([((size, size * 0.8, size), (0, size * 0.25, 0))]))
        return root
    return build


def floe(seed, size=30.0):
    def build():
        r = random.Random(seed)
        root = Node('floe')
        m = Mesh()
        n = 9
        pts = [(math.cos(2 * math.pi * k / n) * size * 0.5 * r.uniform(0.6, 1.0),
                math.sin(2 * math.pi * k / n) * size * 0.5 * r.uniform(0.6, 1.0)) for k in range(n)]
        prism(m, pts, 2.4, axis='y', at=(0, 0.2, 0), col=SNOW, side_col=ICE)
        root.mesh = m
        return root
    return build


def lighthouse():
    root = Node('lighthouse')
    m = Mesh()
    lumpy_rock = Bumps(7, base=10)
    heightfield(m, _grid(-22, 22, 6), _grid(-22, 22, 6),
                lambda x, z: 9 * max(0.0, 1 - (x * x + z * z) / 480.0) + 2 * lumpy_rock(x, z) - 3,
                colour=lambda p, n: WET if p[:, 1].mean() < 2 else (SNOW2 if n[1] > 0.85 else ROCK))
    for k in range(6):
        y0 = 8 + k * 5
        r0 = 4.2 - k * 0.35
        cylinder(m, r0, 5, 10, at=(0, y0 + 2.5, 0), col=WHITE if k % 2 == 0 else RED, r2=r0 - 0.35,
                 caps=(k == 0, False))
    cylinder(m, 2.7, 0.5, 10, at=(0, 38.25, 0), col=DARK, r2=3.4, caps=(True, True))  # gallery
    cylinder(m, 1.9, 3.4, 8, at=(0, 40.2, 0), col=GLASS, mat='glass', caps=(False, False))
    cone(m, 2.3, 2.2, 8, at=(0, 43.0, 0), col=RED)
    for k in range(8):
        a = 2 * math.pi * k / 8
        box(m, (0.15, 1.0, 0.15), at=(math.cos(a) * 3.2, 39.0, math.sin(a) * 3.2), col=DARK)
    # keeper's cottage
    box(m, (8, 5, 6), at=(9, 9.5, -6), col=WHITE)
    prism(m, [(-3.5, 0), (3.5, 0), (0, 3)], 8.4, axis='x', at=(9, 12, -6), col=RED)
    windows_row(m, 6, 12, 8.8, -3.0, 1, h=1.4, count=2)
    root.mesh = m
    root.add(Node('lamp', pos=(0, 40.2, 0), mesh=sphere(Mesh(), 1.3, col=(1, 1, 0.9), mat='glow_warm', rings=3, segs=6)))
    root.add(collision_boxes([((9, 45, 9), (0, 22, 0)), ((40, 10, 40), (0, 2, 0))]))
    return root


def hut(wall=hexcol('8E3B2E'), name='hut'):
    def build():
        root = Node(name)
        m = Mesh()
        box(m, (8, 5, 10), at=(0, 2.5, 0), col=wall)
        prism(m, [(-4.8, 0), (4.8, 0), (0, 3.6)], 10.8, axis='z', at=(0, 5, 0), col=BLACK, side_col=hexcol('2F3338'))
        prism(m, [(-4.0, 0), (4.0, 0), (0, 3.0)], 0.2, axis='z', at=(0, 5, 5.0), col=wall)
        prism(m, [(-4.0, 0), (4.0, 0), (0, 3.0)], 0.2, axis='z', at=(0, 5, -5.0), col=wall)
        box(m, (1.6, 3, 0.2), at=(1.8, 1.5, 5.05), col=WHITE)
        windows_row(m, -3.5, 0.2, 2.2, 5.0, 1, h=1.2, count=1)
        for sx in (-1, 1):
            windows_row(m, -3.5, 3.5, 2.2, sx * 4.0, 2 * sx, h=1.2, count=2)
        box(m, (1.0, 2.4, 1.0), at=(-2, 7.6, -2.5), col=DARK)  # chimney
        # snow on the roof
        prism(m, [(-4.9, 0.35), (-0.1, 3.95), (0, 3.6), (-4.8, 0)], 10.9, axis='z', at=(0, 5, 0), col=SNOW)
        root.mesh = m
        root.add(collision_boxes([((8, 8, 10), (0, 4, 0))]))
        return root
    return build


def harbour(far=False):
    """A quay on piles with a long shed, bollards, fenders and lamp posts; 160 long."""
    root = Node('harbour')
    m = Mesh()
    box(m, (160, 3, 36), at=(0, 4.5, 0), col=hexcol('5E6670'), top=hexcol('6E7780'))
    if not far:
        for k in range(-8, 9):
            for zz in (-16, 16):
                cylinder(m, 0.9, 8, 6, at=(k * 10, 0, zz), col=WET)
            cylinder(m, 0.7, 1.2, 6, at=(k * 10, 6.6, 16.5), col=BLACK)   # bollards
            box(m, (1.6, 3.2, 0.8), at=(k * 10 + 5, 3.2, 18.3), col=RUBBER)  # fenders
    box(m, (90, 12, 18), at=(-20, 12, -6), col=hexcol('3F6E9E'))
    prism(m, [(-10, 0), (10, 0), (0, 5)], 92, axis='x', at=(-20, 18, -6), col=hexcol('4B525C'))
    if not far:
        for k in range(4):
            box(m, (12, 9, 0.3), at=(-55 + k * 23, 10.5, 3.1), col=hexcol('2F3C4A'))   # roller doors
        windows_row(m, -64, 24, 16, 3.0, 1, h=1.4, count=12)
        for k in range(5):
            cylinder(m, 0.25, 10, 4, at=(-60 + k * 30, 11, 15), col=DARK)
            box(m, (1.2, 0.6, 1.2), at=(-60 + k * 30, 16.2, 15), col=(1, 0.85, 0.5), mat='glow_warm')
        # stacked boxes and a tank on the quay
        for k in range(3):
            box(m, (6.2, 5.2, 18), at=(45 + k * 7, 8.6, -4), col=[NAVY, AMBER, TEAL][k])
        cylinder(m, 6, 10, 10, at=(62, 11, -8), col=WHITE)
        foam_outline(m, [(-80, -18), (80, -18), (80, 18), (-80, 18)])   # the swell round the piles
    root.mesh = m
    root.add(collision_boxes([((160, 8, 36), (0, 2, 0)), ((90, 18, 18), (-20, 15, -6))]))
    return root


def _flat_up(m, pts, col, mat='paint'):
    """A flat face on a deck, turned to face up."""
    if poly_normal(pts)[1] < 0:
        pts = pts[::-1]
    m.add_poly(pts, col, mat)


def _deck_ring(m, r0, r1, y, col, n=32):
    """A painted ring on a deck, from radius r0 to r1, at height y."""
    for k in range(n):
        a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        _flat_up(m, [(math.cos(a0) * r0, y, math.sin(a0) * r0), (math.cos(a0) * r1, y, math.sin(a0) * r1),
                     (math.cos(a1) * r1, y, math.sin(a1) * r1), (math.cos(a1) * r0, y, math.sin(a1) * r0)], col)


def helipad(quay_x=92.0, quay_y=6.0):
    """The harbour's landing pad: a round deck 48 across on piles, its top 10 over the sea, where a
    helicopter's skids rest. A yellow touchdown ring and a white H on a dark deck, a rim of rescue
    orange and white blocks with amber lamps between them, so that the pad reads from far off and
    low down, a wind sock, and a gangway down to the quay's edge at quay_x. The game mirrors a
    model's x as it loads it, so the quay that lies at +x here is at -x of the pad in a level."""
    root = Node('helipad')
    m = Mesh()
    top = 10.0
    radius = 24.0
    slab = 1.4
    deck = hexcol('3E474F')
    for k in range(8):
        a = 2 * math.pi * (k + 0.5) / 8
        cylinder(m, 1.0, top - slab, 6, at=(math.cos(a) * radius * 0.78, (top - slab) / 2, math.sin(a) * radius * 0.78),
                 col=WET)
    cylinder(m, 1.4, top - slab, 6, at=(0, (top - slab) / 2, 0), col=WET)
    cylinder(m, radius, slab, 24, at=(0, top - slab / 2, 0), col=DARK, cap_col=deck)
    paint = top + 0.03
    _deck_ring(m, 11.5, 13.8, paint, YELLOW)
    for sx in (-1, 1):
        box(m, (2.6, 0.06, 13), at=(sx * 4.0, paint, 0), col=WHITE, skip=('bottom',))
    box(m, (5.4, 0.06, 2.6), at=(0, paint, 0), col=WHITE, skip=('bottom',))
    # the rim: raised blocks, so that the pad shows its outline seen edge on
    blocks = 24
    for k in range(blocks):
        a = 2 * math.pi * k / blocks
        c, s = math.cos(a), math.sin(a)
        box(m, (1.4, 0.9, 4.6), at=(c * (radius - 0.9), top + 0.45, s * (radius - 0.9)),
            col=ORANGE if k % 2 == 0 else WHITE, rot=rot_y(-math.degrees(a)), skip=('bottom',))
        a2 = a + math.pi / blocks
        box(m, (0.9, 0.6, 0.9), at=(math.cos(a2) * (radius - 0.9), top + 0.3, math.sin(a2) * (radius - 0.9)),
            col=AMBER, mat='glow_amber', skip=('bottom',))
    # the wind sock on the far side from the way in over the quay
    sock_at = np.array([radius - 3.0, top, -radius * 0.35])
    cylinder(m, 0.2, 8.0, 5, at=sock_at + [0, 4.0, 0], col=GREY)
    for k in range(3):
        r0, r1 = 0.95 - k * 0.15, 0.8 - k * 0.15
        cylinder(m, r0, 1.3, 8, at=sock_at + [0.7 + k * 1.3, 7.3 - k * 0.12, 0], axis='x', r2=r1,
                 col=ORANGE if k % 2 == 0 else WHITE, caps=(k == 0, k == 2))
    # the gangway down to the quay, on piles, with a rail on each side
    way = math.copysign(1.0, quay_x)
    start_x = way * (radius - 1.0)
    length = abs(quay_x - start_x)
    drop = (top - 0.3) - quay_y
    tilt = -way * math.degrees(math.atan2(drop, length))   # down towards the quay
    mid = ((start_x + quay_x) / 2, (top - 0.3 + quay_y) / 2 - 0.3)
    box(m, (math.hypot(length, drop), 0.6, 4.4), at=(mid[0], mid[1], 0), col=hexcol('5E6670'), rot=rot_z(tilt))
    for sz in (-1, 1):
        box(m, (math.hypot(length, drop), 0.2, 0.2), at=(mid[0], mid[1] + 1.3, sz * 2.1), col=YELLOW, rot=rot_z(tilt))
    for k in range(1, 7):
        x = start_x + way * k * length / 7
        y = quay_y + drop * abs(x - quay_x) / length - 0.6
        for sz in (-1, 1):
            cylinder(m, 0.5, y, 5, at=(x, y / 2, sz * 1.8), col=WET)
    foam_outline(m, [(math.cos(2 * math.pi * (k + 0.5) / 8) * radius * 0.78, math.sin(2 * math.pi * (k + 0.5) / 8) * radius * 0.78)
                     for k in range(8)], width=6.0, inland=1.5, alpha=0.6)
    root.mesh = m
    # Solid just under the painted deck, so that a helicopter resting on it touches nothing.
    root.add(collision_boxes([((2 * radius - 4, slab, 2 * radius - 4), (0, top - 0.1 - slab / 2, 0)),
                              ((math.hypot(length, drop), 2.0, 4.4), (mid[0], mid[1] - 0.4, 0))]))
    return root


def crane():
    far = False  # small enough to need no far version
    """A harbour gantry crane, 60 high, with a jib that reaches over the water (+z)."""
    root = Node('crane')
    m = Mesh()
    for sx in (-1, 1):
        for sz in (-1, 1):
            box(m, (1.6, 44, 1.6), at=(sx * 8, 22, sz * 7), col=AMBER, rot=rot_x(sz * -3))
        box(m, (1.4, 1.4, 16), at=(sx * 8, 20, 0), col=AMBER)
        box(m, (3, 2, 18), at=(sx * 8, 1, 0), col=DARK)
    for sz in (-1, 1):
        box(m, (18, 1.6, 1.6), at=(0, 42, sz * 7), col=AMBER)
        if not far:
            box(m, (1.0, 20, 1.0), at=(0, 31, sz * 7), col=AMBER, rot=rot_z(38))
    box(m, (10, 6, 10), at=(0, 47, 0), col=WHITE)
    windows_row(m, -4, 4, 47, 5.0, 1, h=2, count=3, mat='glass')
    box(m, (3, 2.4, 70), at=(0, 45, 18), col=AMBER)   # jib
    box(m, (2.6, 2.4, 14), at=(0, 45, -20), col=AMBER)
    box(m, (5, 5, 6), at=(0, 43, -24), col=DARK)      # counterweight
    box(m, (0.8, 12, 0.8), at=(0, 56, -4), col=AMBER)
    if not far:
        box(m, (0.3, 0.3, 45), at=(0, 56, 18), col=DARK, rot=rot_x(12))
    root.mesh = m
    root.add(Node('hook', pos=(0, 30, 45), mesh=box(Mesh(), (2, 2, 2), col=DARK)))
    root.add(Node('lamp', pos=(0, 62.5, -4), mesh=box(Mesh(), (0.8, 0.8, 0.8), col=(1, 0.2, 0.2), mat='glow_red')))
    root.add(collision_boxes([((18, 44, 16), (0, 22, 0)), ((3, 4, 90), (0, 45, 12))]))
    return root


def wreck():
    """A rusted freighter's bow section run aground, listing, with a broken mast."""
    root = Node('wreck')
    m = Mesh()
    lv = {'hull': RUST, 'boot': hexcol('5E3220'), 'deck': hexcol('4A3B30'), 'band': hexcol('6B5A4A')}
    from ships import ship_hull
    tmp = Mesh()
    ship_hull(tmp, 120, 22, 10, -8, lv)
    # keep the forward part (z > -10), tilted and sunk by the stern
    keep = Mesh()
    for idx, col, mat in tmp.polys:
        pts = [tmp.verts[i] for i in idx]
        if min(p[2] for p in pts) >= -37:
            keep.add_poly(pts, col, mat)
    # a ragged break at the stern
    for k in range(6):
        a = -11 + k * 4
        box(keep, (4, 4 + (k % 3) * 2, 1.5), at=(a, 4, -36), col=hexcol('4A2A1A'), rot=rot_z(k * 25))
    box(keep, (10, 6, 10), at=(0, 13, 35), col=hexcol('6B5A4A'))
    cylinder(keep, 0.6, 16, 6, at=(0, 20, 20), col=hexcol('5E3220'), rot=rot_z(25))
    m.merge(transformed(keep, at=(0, -4, 0), rot=rot_z(-14) @ rot_x(-9)))
    root.mesh = m
    root.add(collision_boxes([((22, 22, 90), (0, 2, 15))]))
    return root
