"""Helicopters: the player's rescue helicopter and the two pirate helicopters."""
import math

import numpy as np

from kit import *


def _fuselage(m, sections, n, body, belly, glass_fn=None, stripe=None, flat=0.72):
    rings = [ring(0, cy, z, rx, ry, n, flat_bottom=cy - ry * flat) for z, cy, rx, ry in sections]

    def cols(i, j):
        if glass_fn and glass_fn(i, j):
            return GLASS
        up = j < n // 2
        if stripe and stripe(i, j):
            return WHITE
        return body if up or j in (n // 2, n - 1) else belly

    loft(m, rings, cols=cols, col=body)
    # glass faces get their own material
    m.polys = [(idx, c, 'glass' if c[:3] == GLASS else mat) for idx, c, mat in m.polys]
    return m


def rotor_blades(count, radius, chord, col, hub_r, y=0.0, tip_col=None, twist=6.0, root=1.0, links=False):
    m = Mesh()
    cylinder(m, hub_r, hub_r * 0.9, 8, at=(0, y, 0), col=DARK)
    cone(m, hub_r * 0.7, hub_r * 0.8, 8, at=(0, y + hub_r * 0.85, 0), col=DARK)
    if links:
        cylinder(m, hub_r * 1.4, hub_r * 0.25, 10, at=(0, y - hub_r * 1.2, 0), col=GREY)   # swash plate
        for k in range(count):
            a = 360.0 * k / count + 20
            r = rot_y(a)
            box(m, (0.1, hub_r * 1.2, 0.1), at=r @ np.array([hub_r * 1.1, y - hub_r * 0.6, 0]), col=GREY)
    for k in range(count):
        a = 360.0 * k / count
        r = rot_y(a)
        inner = Mesh()
        # a blade: root stub, then a long thin tapered slab with a coloured tip
        box(inner, (root, chord * 0.25, chord * 0.7), at=(hub_r + root / 2, y, 0), col=DARK)
        L = radius - hub_r - root
        main_len = L * 0.88
        box(inner, (main_len, chord * 0.12, chord), at=(hub_r + root + main_len / 2, y, 0), col=col,
            rot=rot_x(twist), taper=(1.0, 0.8))
        box(inner, (L - main_len, chord * 0.12, chord * 0.9), at=(radius - (L - main_len) / 2, y, 0),
            col=tip_col or col, rot=rot_x(twist))
        m.merge(transformed(inner, rot=r))
    return m


def rotor_disc(radius, y, alpha=0.28, col=(0.85, 0.88, 0.9), segs=28):
    """A thin blurred disc: the centre more transparent, a darker ring where blade tips sweep."""
    m = Mesh()
    rings_r = [radius * 0.12, radius * 0.55, radius * 0.9, radius]
    alphas = [alpha * 0.5, alpha * 0.8, alpha, alpha * 1.3]
    for i in range(len(rings_r) - 1):
        for s in range(segs):
            a0 = 2 * math.pi * s / segs
            a1 = 2 * math.pi * (s + 1) / segs
            r0, r1 = rings_r[i], rings_r[i + 1]
            pts = [(math.cos(a0) * r0, y, math.sin(a0) * r0), (math.cos(a0) * r1, y, math.sin(a0) * r1),
                   (math.cos(a1) * r1, y, math.sin(a1) * r1), (math.cos(a1) * r0, y, math.sin(a1) * r0)]
            c = (col[0], col[1], col[2], alphas[i + 1] if i == len(rings_r) - 2 else alphas[i])
            m.add_poly(pts[::-1], c, 'blend')  # facing up
    return m


def skids(m, half_w, length, z0, tube_r=0.18, col=DARK, y=0.18, strut_z=(2.5, -2.5), top_y=1.6, n=6):
    for sx in (-1, 1):
        x = sx * half_w
        cylinder(m, tube_r, length, n, at=(x, y, z0), axis='z', col=col)
        # upturned toe
        cylinder(m, tube_r, 1.4, n, at=(x, y + 0.35, z0 + length / 2 + 0.55), axis='z', col=col,
                 rot=rot_x(-35))
        for sz in strut_z:
            box(m, (0.22, top_y - y, 0.3), at=(x * 0.78, (top_y + y) / 2, sz + z0), col=col,
                rot=rot_z(sx * 22))


def far_helicopter(name, secs, body, belly, hub, radius, blades, fin, stab, gear, extra=None,
                   disc_col=(0.85, 0.88, 0.9), glass_z=None):
    """A helicopter for far away: a six-sided fuselage, flat fin, blades as thin slabs and a
    coarse disc, about a quarter of the near model's triangles."""
    n = 6
    root = Node(name)
    m = Mesh()
    rings = [ring(0, cy, z, rx, ry, n, flat_bottom=cy - ry * 0.72) for z, cy, rx, ry in secs]

    def cols(i, j):
        if glass_z and glass_z[0] <= secs[i][0] < glass_z[1] and j in (1, 2):
            return GLASS
        return body if j < 3 else belly

    loft(m, rings, cols=cols)
    prism(m, fin, 0.4, axis='x', col=body)
    box(m, stab[0], at=stab[1], col=body, skip=('bottom',))
    for size, at, col in gear:
        box(m, size, at=at, col=col, skip=('top',))
    if extra:
        extra(m)
    root.mesh = m
    rotor = Mesh()
    for k in range(blades):
        r = rot_y(360.0 * k / blades)
        box(rotor, (radius, 0.12, 0.8), at=r @ np.array([radius / 2, 0, 0]), col=DARK, rot=r,
            skip=('bottom', 'left'))
    root.add(Node('main_rotor', pos=hub, mesh=rotor))
    root.add(Node('rotor_disc', pos=hub, mesh=rotor_disc(radius, 0.0, col=disc_col, segs=12), ao=False))
    return root


SEAM = hexcol('9A3E0E')  # a panel line in the orange paint


def player_helicopter(far=False):
    if far:
        return far_helicopter(
            'helicopter', [(10.2, 2.7, 0.05, 0.05), (7.2, 2.95, 1.8, 1.7), (3.0, 3.2, 2.15, 2.05), (-2.2, 3.35, 1.8, 1.8),
                           (-5.2, 3.85, 0.62, 0.65), (-14.6, 4.3, 0.38, 0.42)], ORANGE, hexcol('C85216'),
            (0, 6.9, 0.2), 10.5, 4, [(-12.2, 4.3), (-14.8, 4.0), (-15.6, 8.2), (-14.6, 8.2)],
            ((5.2, 0.18, 1.3), (0, 4.35, -12.0)),
            [((0.3, 0.3, 11.5), (-2.1, 0.18, 1.0), DARK), ((0.3, 0.3, 11.5), (2.1, 0.18, 1.0), DARK),
             ((8.0, 0.35, 1.8), (0, 2.45, 1.0), ORANGE), ((2.6, 1.2, 5.6), (0, 5.55, -0.7), ORANGE)],
            glass_z=(5.0, 10.3))
    n = 20
    root = Node('helicopter')
    body = Mesh()
    secs = [(10.2, 2.7, 0.05, 0.05), (9.9, 2.65, 0.45, 0.5), (9.6, 2.6, 0.75, 0.8), (9.1, 2.65, 1.1, 1.08),
            (8.6, 2.75, 1.38, 1.32), (7.9, 2.85, 1.62, 1.52), (7.2, 2.95, 1.82, 1.7), (6.3, 3.03, 1.97, 1.85),
            (5.4, 3.1, 2.06, 1.95), (3.0, 3.2, 2.15, 2.05), (0.2, 3.25, 2.1, 2.05), (-1.2, 3.3, 1.98, 1.95),
            (-2.2, 3.35, 1.8, 1.8), (-3.0, 3.45, 1.55, 1.55), (-3.8, 3.6, 1.2, 1.25), (-4.5, 3.72, 0.85, 0.9),
            (-5.2, 3.85, 0.62, 0.65), (-9.0, 4.02, 0.52, 0.57), (-13.0, 4.2, 0.42, 0.48), (-14.6, 4.3, 0.38, 0.42)]

    def glass(i, j):
        z = secs[i][0]
        if z >= 8.5 and 3 <= j <= n // 2 - 4:
            return True  # nose windscreen
        if 7.0 <= z < 8.7 and 2 <= j <= n // 2 - 3:
            return True
        if 5.0 <= z < 7.2 and j in (1, 2, 3, n // 2 - 4, n // 2 - 3, n // 2 - 2):
            return True  # side windows of the cockpit
        if 0.0 <= z < 3.1 and j in (1, 2, n // 2 - 3, n // 2 - 2):
            return True  # cabin windows
        return False

    def stripe(i, j):
        z = secs[i][0]
        if -9.5 < z <= -5.2 and j in (0, 1, n // 2 - 2, n // 2 - 1, n // 2, n - 1):
            return True  # a white band round the boom
        return (j in (0, n // 2 - 1)) and -6 < z < 7.3

    _fuselage(body, secs, n, ORANGE, hexcol('C85216'), glass, stripe)
    # engine housing and mast
    box(body, (2.6, 1.2, 5.6), at=(0, 5.55, -0.7), col=ORANGE, taper=(0.8, 0.9), top=hexcol('E86014'))
    box(body, (1.9, 0.9, 1.6), at=(0, 6.2, 0.2), col=DARK, taper=(0.6, 0.7))
    if not far:
        # navy band at the tail, the company's colour
        for z0 in (-10.6,):
            loft(body, [ring(0, 4.1, z0, 0.5, 0.55, 10), ring(0, 4.12, z0 - 0.9, 0.49, 0.54, 10)], col=NAVY,
                 caps=(False, False))
        # nose sensor ball and search light under the chin
        sphere(body, 0.45, at=(0, 1.3, 8.6), col=DARK, rings=4, segs=8)
        cylinder(body, 0.35, 0.3, 8, at=(0, 1.3, 9.05), axis='z', col=GLASS, mat='glass')
        box(body, (0.2, 0.5, 0.2), at=(0, 1.75, 8.6), col=DARK)
        # rescue hoist over the right door
        box(body, (1.4, 0.35, 0.35), at=(2.7, 4.6, 2.2), col=DARK)
        cylinder(body, 0.3, 1.2, 8, at=(2.2, 4.65, 2.2), axis='z', col=WHITE)
        box(body, (0.3, 0.3, 0.3), at=(3.3, 4.3, 2.2), col=AMBER)
        # antennas and a tail bumper
        box(body, (0.08, 0.8, 0.5), at=(0, 4.85, -6.5), col=DARK, rot=rot_x(-25))
        box(body, (0.08, 0.6, 0.4), at=(0, 1.95, -2.0), col=DARK, rot=rot_x(25))
        box(body, (0.12, 1.2, 0.25), at=(0, 3.2, -13.6), col=DARK, rot=rot_x(30))
        # steps on the skids
        for sx in (-1, 1):
            box(body, (0.5, 0.12, 0.9), at=(sx * 1.75, 0.9, 3.2), col=DARK)
            # door seams: thin lines round each door, not filled panels, which read as holes
            for zc in (3.4, -0.6):
                for dz in (-0.95, 0.95):
                    box(body, (0.04, 0.9, 0.07), at=(sx * 2.13, 3.15, zc + dz), col=SEAM)
                for dy in (-0.45, 0.45):
                    box(body, (0.04, 0.07, 1.9), at=(sx * 2.13, 3.15 + dy, zc), col=SEAM)
        for sx in (-1, 1):
            # intakes: a recessed panel of darker paint crossed by dark slats; a black box here
            # reads as a hole burnt into the housing
            box(body, (0.22, 0.5, 0.9), at=(sx * 1.3, 5.6, 1.4), col=hexcol('B04A12'))
            for dy in (-0.14, 0.0, 0.14):
                box(body, (0.26, 0.05, 0.86), at=(sx * 1.3, 5.6 + dy, 1.4), col=DARK)
            cylinder(body, 0.38, 1.4, 10, at=(sx * 0.85, 5.45, -3.9), axis='z', col=DARK, r2=0.45,
                     cap_col=BLACK, rot=rot_y(sx * 12))                                # exhausts
        box(body, (0.35, 0.25, 2.2), at=(0, 3.0 + 2.05, 7.4), col=BLACK, rot=rot_x(-25))  # windscreen post
        cylinder(body, 0.12, 1.4, 6, at=(0, 3.5, 10.5), axis='z', col=DARK)               # pitot
        box(body, (0.6, 0.5, 0.6), at=(0, 1.55, 2.5), col=DARK)                           # hook housing
        # door outlines: a darker panel on each side of the cabin
        for sx in (-1, 1):
            box(body, (0.06, 1.7, 2.6), at=(sx * 2.1, 3.15, 1.4), col=hexcol('E35E15'))
    # tail fin and stabiliser
    fin = [(-12.2, 4.3), (-14.8, 4.0), (-15.6, 8.2), (-14.6, 8.2)]
    prism(body, [(z, y) for z, y in fin], 0.35, axis='x', col=ORANGE, side_col=hexcol('E35E15'))
    box(body, (5.2, 0.18, 1.3), at=(0, 4.35, -12.0), col=ORANGE, taper=(1, 1))
    for sx in (-1, 1):
        box(body, (0.12, 0.9, 1.0), at=(sx * 2.6, 4.6, -12.1), col=WHITE)  # end plates
    # ventral fin
    prism(body, [(-13.2, 4.0), (-14.7, 3.8), (-15.0, 2.8), (-14.5, 2.8)], 0.25, axis='x', col=DARK)
    # stub wings with hard points
    for sx in (-1, 1):
        box(body, (2.6, 0.35, 1.8), at=(sx * 3.2, 2.45, 1.0), col=ORANGE, taper=(1, 0.85), top=hexcol('E86014'))
        box(body, (0.3, 0.9, 1.2), at=(sx * 3.9, 2.0, 1.0), col=DARK)
    skids(body, 2.1, 11.5, 1.0, tube_r=0.17, n=5 if far else 6)
    # lights
    box(body, (0.25, 0.25, 0.25), at=(-3.35, 2.45, 1.6), col=(1, 0.2, 0.15), mat='glow_red')
    box(body, (0.25, 0.25, 0.25), at=(3.35, 2.45, 1.6), col=(0.2, 1, 0.3), mat='glow_green')
    box(body, (0.5, 0.18, 0.3), at=(0, 1.15, 5.2), col=(1, 1, 0.95), mat='glow_white')  # search light
    root.mesh = body
    # rotors
    hub_y = 6.9
    root.add(Node('main_rotor', pos=(0, hub_y, 0.2),
                  mesh=rotor_blades(4, 10.5, 0.62, DARK, 0.45, tip_col=AMBER, links=True)))
    root.add(Node('rotor_disc', pos=(0, hub_y, 0.2), mesh=rotor_disc(10.5, 0.0, segs=16 if far else 28), ao=False))
    trm = rotor_blades(4, 1.9, 0.3, DARK, 0.2, tip_col=WHITE, twist=0, root=0.2)
    trm = transformed(trm, rot=rot_z(90))
    root.add(Node('tail_rotor', pos=(0.45, 7.4, -14.9), mesh=trm))
    # weapon mounts: gun pods under the wings' inner points, missile rails outboard
    for sx, side in ((-1, 'l'), (1, 'r')):
        gun = Mesh()
        cylinder(gun, 0.32, 2.4, 8, at=(0, 0, 0.3), axis='z', col=DARK, cap_col=BLACK)
        cylinder(gun, 0.09, 1.5, 6, at=(0, 0, 2.2), axis='z', col=BLACK)
        root.add(Node('gun_mount_' + side, pos=(sx * 2.7, 1.95, 1.1), mesh=gun,
                      children=[Node('muzzle', pos=(0, 0, 3.0))]))
        mis = Mesh()
        box(mis, (0.2, 0.25, 1.8), at=(0, 0.15, 0), col=DARK)
        for k in (-0.33, 0.33):
            cylinder(mis, 0.16, 2.2, 6, at=(k, -0.15, 0.1), axis='z', col=WHITE, cap_col=WHITE)
            cone(mis, 0.16, 0.5, 6, at=(k, -0.15, 1.45), axis='z', col=RED)
        root.add(Node('missile_mount_' + side, pos=(sx * 4.0, 1.45, 1.0), mesh=mis))
    root.add(Node('hook', pos=(0, 1.3, 2.5)))
    root.add(Node('camera_target', pos=(0, 4.0, 0)))
    root.add(collision_boxes([((8, 7, 22), (0, 3.5, -1.5))]))
    return root


def pirate_lift_helicopter(far=False):
    """A heavy lifter: fat pod with a long thin boom, twin engines on top, a winch and a
    hanging hook. Black with red. Length about 35."""
    if far:
        root = far_helicopter(
            'pirate_lift_helicopter', [(13.0, 4.0, 0.1, 0.1), (10.0, 4.3, 2.9, 2.6), (1.0, 4.6, 3.2, 2.9),
                                       (-5.0, 5.4, 1.0, 1.0), (-21.5, 6.3, 0.5, 0.55)], BLACK, DARK,
            (0, 9.6, 1.5), 14.0, 5, [(-19.0, 6.3), (-21.3, 6.1), (-22.8, 11.5), (-21.3, 11.5)],
            ((6.0, 0.25, 1.6), (0, 6.4, -19.0)),
            [((1.4, 1.0, 4.0), (-3.4, 2.6, 3.0), BLACK), ((1.4, 1.0, 4.0), (3.4, 2.6, 3.0), BLACK),
             ((4.6, 2.0, 6.0), (0, 8.0, 1.0), DARK), ((0.1, 1.0, 10.0), (3.25, 4.5, 4.5), RED),
             ((0.1, 1.0, 10.0), (-3.25, 4.5, 4.5), RED)], disc_col=(0.3, 0.3, 0.32), glass_z=(10.0, 13.5))
        root.add(Node('cable_anchor', pos=(0, 0.8, 1.0)))
        root.add(Node('hook', pos=(0, -3.0, 1.0), mesh=box(Mesh(), (0.9, 0.9, 0.9), col=AMBER)))
        return root
    n = 8 if far else 12
    root = Node('pirate_lift_helicopter')
    body = Mesh()
    secs = [(13.0, 4.0, 0.1, 0.1), (12.0, 4.0, 1.9, 1.8), (10.0, 4.3, 2.9, 2.6), (6.0, 4.5, 3.2, 2.9),
            (1.0, 4.6, 3.2, 2.9), (-3.0, 4.9, 2.3, 2.2), (-5.0, 5.4, 1.0, 1.0), (-20.0, 6.2, 0.55, 0.6),
            (-21.5, 6.3, 0.5, 0.55)]

    def glass(i, j):
        z = secs[i][0]
        return z >= 10 and 1 <= j <= n // 2 - 2

    def stripe(i, j):
        return j in (0, n // 2 - 1) and -4 < secs[i][0] < 10

    _fuselage(body, secs, n, BLACK, DARK, glass, None)
    for sx in (-1, 1):
        box(body, (0.08, 1.0, 10.0), at=(sx * 3.2, 4.5, 4.5), col=RED)
    # twin engine pods
    for sx in (-1, 1):
        cylinder(body, 0.9, 6.0, 8, at=(sx * 1.4, 8.0, 1.0), axis='z', col=DARK, cap_col=BLACK)
        cylinder(body, 0.7, 1.0, 8, at=(sx * 1.4, 8.0, -2.4), axis='z', col=BLACK, r2=0.8)
    box(body, (2.2, 1.0, 5.0), at=(0, 7.4, 1.0), col=BLACK)
    cylinder(body, 0.45, 1.5, 8, at=(0, 8.6, 1.5), col=DARK)
    # tail: tall swept fin with a red band, and a stabiliser
    prism(body, [(-19.0, 6.3), (-21.3, 6.1), (-22.8, 11.5), (-21.3, 11.5)], 0.45, axis='x', col=BLACK, side_col=DARK)
    box(body, (0.5, 1.0, 1.5), at=(0, 10.6, -21.9), col=RED)
    box(body, (6.0, 0.25, 1.6), at=(0, 6.4, -19.0), col=DARK)
    # fixed gear: stubby wheels on short sponsons
    for sx in (-1, 1):
        box(body, (1.4, 1.0, 4.0), at=(sx * 3.4, 2.6, 3.0), col=BLACK)
        cylinder(body, 0.75, 0.5, 8, at=(sx * 3.6, 0.75, 3.0), axis='x', col=RUBBER)
    cylinder(body, 0.55, 0.4, 8, at=(0, 0.55, 11.0), axis='x', col=RUBBER)
    box(body, (0.3, 1.5, 0.3), at=(0, 1.5, 11.0), col=DARK)
    # winch frame under the belly
    box(body, (2.5, 0.5, 2.5), at=(0, 1.7, 1.0), col=DARK)
    box(body, (0.8, 0.8, 0.8), at=(0, 1.2, 1.0), col=RED)
    root.mesh = body
    hub_y = 9.6
    root.add(Node('main_rotor', pos=(0, hub_y, 1.5), mesh=rotor_blades(5, 14.0, 0.8, BLACK, 0.6, tip_col=RED,
                                                                          twist=0 if far else 6)))
    root.add(Node('rotor_disc', pos=(0, hub_y, 1.5), mesh=rotor_disc(14.0, 0.0, col=(0.3, 0.3, 0.32),
                                                                    segs=16 if far else 28), ao=False))
    trm = transformed(rotor_blades(3, 2.6, 0.4, DARK, 0.25, tip_col=RED, twist=0, root=0.3), rot=rot_z(90))
    root.add(Node('tail_rotor', pos=(-0.6, 10.2, -22.0), mesh=trm))
    hook = Mesh()
    box(hook, (0.9, 0.7, 0.9), at=(0, 0, 0), col=AMBER)
    box(hook, (0.25, 1.0, 0.25), at=(0, -0.8, 0), col=DARK)
    prism(hook, [(-0.5, -1.2), (0.5, -1.2), (0.5, -1.9), (0.2, -2.1), (-0.3, -1.9), (-0.3, -1.6), (0.2, -1.6),
                 (0.2, -1.4), (-0.5, -1.4)], 0.25, axis='z', col=DARK)
    root.add(Node('cable_anchor', pos=(0, 0.8, 1.0)))
    root.add(Node('hook', pos=(0, -3.0, 1.0), mesh=hook))
    root.add(collision_boxes([((7, 8, 26), (0, 4.5, 0)), ((1.5, 6, 6), (0, 8, -20))]))
    return root


def pirate_attack_helicopter(far=False):
    """A narrow gunship: tandem cockpit, stub wings with rocket pods, chin gun turret. Black and red."""
    if far:
        return far_helicopter(
            'pirate_attack_helicopter', [(14.0, 3.2, 0.1, 0.1), (11.0, 3.5, 1.25, 1.5), (5.0, 4.2, 1.4, 2.1),
                                         (-2.0, 4.5, 1.2, 1.6), (-4.0, 4.8, 0.7, 0.9), (-19.0, 5.5, 0.35, 0.45)],
            BLACK, DARK, (0, 8.4, 0.5), 12.5, 4, [(-16.0, 5.4), (-19.0, 5.3), (-20.5, 10.0), (-19.3, 10.0)],
            ((5.0, 0.25, 1.4), (0, 10.0, -19.8)),
            [((9.6, 0.35, 2.2), (0, 3.6, 1.0), BLACK), ((1.1, 1.1, 3.0), (-4.6, 2.85, 1.0), RED),
             ((1.1, 1.1, 3.0), (4.6, 2.85, 1.0), RED), ((2.2, 1.3, 7.0), (0, 6.6, 0.0), BLACK)],
            disc_col=(0.3, 0.3, 0.32), glass_z=(5.0, 12.5))
    n = 8 if far else 12
    root = Node('pirate_attack_helicopter')
    body = Mesh()
    secs = [(14.0, 3.2, 0.1, 0.1), (13.0, 3.2, 0.9, 0.9), (11.0, 3.5, 1.25, 1.5), (8.0, 3.9, 1.35, 2.0),
            (5.0, 4.2, 1.4, 2.1), (1.0, 4.3, 1.5, 2.0), (-2.0, 4.5, 1.2, 1.6), (-4.0, 4.8, 0.7, 0.9),
            (-17.5, 5.4, 0.4, 0.5), (-19.0, 5.5, 0.35, 0.45)]

    def glass(i, j):
        z = secs[i][0]
        return 5.0 <= z < 12.5 and 1 <= j <= n // 2 - 2

    _fuselage(body, secs, n, BLACK, DARK, glass, None)
    # canopy frames between the two seats
    box(body, (2.6, 0.2, 0.3), at=(0, 5.5, 8.0), col=BLACK)
    # red shark mouth bands on the nose
    for sx in (-1, 1):
        prism(body, [(13.0, 2.5), (10.5, 2.2), (10.5, 3.0)], 0.06, axis='x', col=RED, at=(sx * 1.05, 0, 0))
    box(body, (2.2, 1.3, 7.0), at=(0, 6.6, 0.0), col=BLACK, taper=(0.7, 0.9))
    for sx in (-1, 1):
        cylinder(body, 0.7, 3.0, 8, at=(sx * 1.6, 6.2, -0.8), axis='z', col=DARK, cap_col=BLACK)
    cylinder(body, 0.35, 1.2, 8, at=(0, 7.6, 0.5), col=DARK)
    # swept tail fin, T-tail
    prism(body, [(-16.0, 5.4), (-19.0, 5.3), (-20.5, 10.0), (-19.3, 10.0)], 0.4, axis='x', col=BLACK, side_col=DARK)
    box(body, (5.0, 0.25, 1.4), at=(0, 10.0, -19.8), col=RED)
    # stub wings, slight anhedral, with rocket pods
    for sx in (-1, 1):
        box(body, (4.2, 0.35, 2.2), at=(sx * 3.3, 3.6, 1.0), col=BLACK, rot=rot_z(sx * -6), taper=(1, 0.8))
    # wheels
    for sx in (-1, 1):
        box(body, (0.3, 2.0, 0.4), at=(sx * 1.6, 1.8, 4.0), col=DARK)
        cylinder(body, 0.6, 0.4, 8, at=(sx * 1.7, 0.6, 4.0), axis='x', col=RUBBER)
    cylinder(body, 0.35, 0.3, 6, at=(0, 0.5, -15.5), axis='x', col=RUBBER)
    box(body, (0.2, 4.4, 0.3), at=(0, 2.9, -15.5), col=DARK, rot=rot_x(20))
    root.mesh = body
    hub_y = 8.4
    root.add(Node('main_rotor', pos=(0, hub_y, 0.5), mesh=rotor_blades(4, 12.5, 0.7, BLACK, 0.5, tip_col=RED,
                                                                          twist=0 if far else 6)))
    root.add(Node('rotor_disc', pos=(0, hub_y, 0.5), mesh=rotor_disc(12.5, 0.0, col=(0.3, 0.3, 0.32),
                                                                    segs=16 if far else 28), ao=False))
    trm = transformed(rotor_blades(4, 2.3, 0.35, DARK, 0.2, tip_col=RED, twist=0, root=0.3), rot=rot_z(90))
    root.add(Node('tail_rotor', pos=(0.55, 9.4, -19.7), mesh=trm))
    # chin turret
    tur = Mesh()
    sphere(tur, 0.8, col=DARK, rings=3, segs=8)
    for bx in (-0.18, 0.18):
        cylinder(tur, 0.12, 2.4, 6, at=(bx, -0.1, 1.5), axis='z', col=BLACK)
    root.add(Node('turret_head', pos=(0, 1.8, 12.0), mesh=tur, children=[Node('muzzle', pos=(0, -0.1, 2.8))]))
    for sx, side in ((-1, 'l'), (1, 'r')):
        pod = Mesh()
        cylinder(pod, 0.55, 3.0, 8, at=(0, 0, 0), axis='z', col=RED, cap_col=BLACK)
        cone(pod, 0.55, 0.6, 8, at=(0, 0, 1.8), axis='z', col=DARK)
        root.add(Node('missile_mount_' + side, pos=(sx * 4.6, 2.85, 1.0), mesh=pod,
                      children=[Node('muzzle', pos=(0, 0, 2.2))]))
        root.add(Node('gun_mount_' + side, pos=(sx * 2.6, 3.0, 1.5)))
    root.add(collision_boxes([((4, 7, 33), (0, 4.5, -2.5)), ((10, 1.5, 3), (0, 3.6, 1.0))]))
    return root
