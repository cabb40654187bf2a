"""Friendly ships: the cargo ship in three liveries, containers, crates, the life boat and the carrier."""
import math

import numpy as np

from kit import *

LIVERIES = {
    'navy': {'hull': NAVY, 'boot': RED, 'house': WHITE, 'band': AMBER, 'deck': hexcol('5B6670')},
    'teal': {'hull': hexcol('22706E'), 'boot': hexcol('8E2C24'), 'house': WHITE, 'band': NAVY,
             'deck': hexcol('5B6670'), 'sheer': WHITE},
    'white': {'hull': WHITE, 'boot': NAVY, 'house': hexcol('DDE4EA'), 'band': NAVY, 'deck': hexcol('6A5F55')},
}
CONTAINER_COLOURS = [NAVY, AMBER, hexcol('2A8C8C'), hexcol('B9C3CB'), hexcol('8A4B2A'), hexcol('2F7D4F'),
                     hexcol('D9DEE2'), hexcol('3F6E9E')]


def ship_hull(m, length, beam, deck_y, keel_y, livery, bow_rake=0.06, stern_round=True, n_sections=None):
    """A hull loft from transom to raked bow. Sections are listed around: deck edge right,
    waterline right, bilge right, keel, bilge left, waterline left, deck edge left."""
    L2 = length / 2
    hb = beam / 2
    # (z of deck edge, half beam at deck, half beam at waterline, half beam at bilge, z shift of the keel)
    stations = [(-L2, 0.86, 0.8, 0.6, 0.0), (-L2 * 0.9, 0.97, 0.94, 0.82, 0.0), (-L2 * 0.6, 1.0, 1.0, 0.92, 0.0),
                (L2 * 0.45, 1.0, 1.0, 0.92, 0.0), (L2 * 0.7, 0.92, 0.86, 0.7, 0.0),
                (L2 * 0.86, 0.66, 0.55, 0.36, -0.03), (L2 * 0.96, 0.3, 0.2, 0.1, -0.07), (L2, 0.04, 0.02, 0.01, -0.1)]
    if n_sections == 'far':
        stations = [stations[i] for i in (0, 2, 3, 5, 7)]
    secs = []
    for z, d, w, b, kz in stations:
        zk = z + kz * length
        zw = z + kz * length * 0.5
        sec = [[hb * d, deck_y, z], [hb * w, 0.0, zw], [hb * b, keel_y * 0.7, zk + (z - zk) * 0.3],
               [0.0, keel_y, zk],
               [-hb * b, keel_y * 0.7, zk + (z - zk) * 0.3], [-hb * w, 0.0, zw], [-hb * d, deck_y, z]]
        secs.append(sec)

    def cols(i, j):
        if j == 6:
            return livery['deck']
        if j in (0, 5):
            return livery['hull']
        return livery['boot']

    loft(m, secs, cols=cols, cap_cols=(livery['hull'], livery['hull']))
    # the boot topping: the bottom colour shows in a band just above the water line
    boot_h = min(3.0, deck_y * 0.2)
    for sx in (-1, 1):
        j = 0 if sx > 0 else 6
        for i in range(len(secs) - 1):
            band = []
            for sec in (secs[i], secs[i + 1]):
                top, wl = np.array(sec[j]), np.array(sec[5 if sx < 0 else 1])
                f = boot_h / (top[1] - wl[1])
                band.append((wl, wl + (top - wl) * f))
            (a0, a1), (b0, b1) = band
            pts = [a0, b0, b1, a1]
            pts = [[p[0] * 1.003, p[1], p[2]] for p in pts]
            if sx < 0:
                pts = pts[::-1]
            m.add_poly(pts, livery['boot'])
    # across the transom too, where a following pilot looks all day
    tr = secs[0]
    if abs(tr[0][2] - tr[1][2]) < 1e-6:
        z = tr[0][2] - 0.06
        for y0, y1, colr in ((0.0, boot_h, livery['boot']),
                             (deck_y - 1.6, deck_y - 0.1, livery.get('sheer', livery['band'] if livery['hull'] != WHITE else NAVY))):
            def half(y):
                f = y / deck_y
                return tr[1][0] + (tr[0][0] - tr[1][0]) * f
            pts = np.array([(-half(y0), y0, z), (half(y0), y0, z), (half(y1), y1, z), (-half(y1), y1, z)])
            if poly_normal(pts)[2] > 0:
                pts = pts[::-1]
            m.add_poly(list(pts), colr)
    # a sheer line along the deck edge
    for sx in (-1, 1):
        for i in range(len(secs) - 1):
            a, b = secs[i][0], secs[i + 1][0]
            if sx < 0:
                a, b = secs[i][6], secs[i + 1][6]
            pts = [[a[0] * 1.002, a[1] - 0.1, a[2]], [b[0] * 1.002, b[1] - 0.1, b[2]],
                   [b[0] * 1.002, b[1] - 1.6, b[2]], [a[0] * 1.002, a[1] - 1.6, a[2]]]
            if sx > 0:
                pts = pts[::-1]
            m.add_poly(pts, livery.get('sheer', livery['band'] if livery['hull'] != WHITE else NAVY))
    return secs


def windows_row(m, x0, x1, y, z, facing, h=1.6, count=6, mat='glow_warm', gap=0.35):
    """A row of lit windows on a wall facing +z (1) or -z (-1) or +x (2) / -x (-2)."""
    span = (x1 - x0) / count
    for k in range(count):
        a = x0 + span * k + span * gap / 2
        b = a + span * (1 - gap)
        if abs(facing) == 1:
            zz = z + 0.05 * facing
            pts = [(a, y, zz), (b, y, zz), (b, y + h, zz), (a, y + h, zz)]
            if facing < 0:
                pts = pts[::-1]
        else:
            xx = z + 0.05 * (facing // 2)
            pts = [(xx, y, a), (xx, y + h, a), (xx, y + h, b), (xx, y, b)]
            if facing < 0:
                pts = pts[::-1]
        m.add_poly(pts, (1.0, 0.85, 0.55), mat)


def cargo_ship(livery='navy', far=False):
    lv = LIVERIES[livery]
    root = Node('cargo_ship')
    m = Mesh()
    length, beam, deck = 400.0, 56.0, 16.0
    ship_hull(m, length, beam, deck, -14.0, lv, n_sections='far' if far else None)
    # forecastle and bow bulwark
    box(m, (44, 4, 34), at=(0, deck + 2, 168), col=lv['hull'], taper=(0.6, 0.9), top=lv['deck'])
    # bridge house at the stern: four decks, wings, a wheelhouse on top
    hz = -150.0
    box(m, (46, 9, 26), at=(0, deck + 4.5, hz), col=lv['house'])
    box(m, (40, 8, 22), at=(0, deck + 13, hz), col=lv['house'])
    box(m, (36, 7, 20), at=(0, deck + 20.5, hz), col=lv['house'])
    box(m, (58, 1.2, 9), at=(0, deck + 24.4, hz + 6), col=lv['house'])             # bridge wings
    box(m, (34, 5.5, 12), at=(0, deck + 27.8, hz + 4), col=lv['house'], top=GREY)  # wheelhouse
    if not far:
        windows_row(m, -16, 16, deck + 26.6, hz + 10, 1, h=2.4, count=8, mat='glass', gap=0.12)
        for y0, w, d in ((deck + 2.5, 46, 26), (deck + 11, 40, 22), (deck + 18.5, 36, 20)):
            windows_row(m, -w / 2 + 2, w / 2 - 2, y0, hz + d / 2, 1, h=2.0, count=10)
            windows_row(m, -d / 2 + 2, d / 2 - 2, y0, w / 2, 2, h=2.0, count=4)
            windows_row(m, -d / 2 + 2, d / 2 - 2, y0, -w / 2, -2, h=2.0, count=4)
            windows_row(m, -w / 2 + 2, w / 2 - 2, y0, hz - d / 2, -1, h=2.0, count=10)   # the aft face
        windows_row(m, -14, 14, deck + 26.6, hz - 2, -1, h=2.0, count=6, mat='glass', gap=0.2)
    # funnel behind the bridge
    box(m, (12, 16, 14), at=(0, deck + 31, hz - 18), col=lv['house'], taper=(0.9, 0.8))
    box(m, (11.2, 4, 12.8), at=(0, deck + 38.5, hz - 18), col=lv['band'], skip=('bottom',))
    box(m, (10.6, 1.2, 12), at=(0, deck + 41, hz - 18), col=BLACK)
    # mast on the wheelhouse, with the radar above
    cylinder(m, 0.8, 14, 6, at=(0, deck + 37.5, hz + 2), col=GREY)
    box(m, (14, 0.6, 0.6), at=(0, deck + 40, hz + 2), col=GREY)
    # fore mast and its crosstree
    cylinder(m, 1.0, 26, 6, at=(0, deck + 17, 150), col=hexcol('C9A227'))
    box(m, (18, 0.8, 0.8), at=(0, deck + 24, 150), col=hexcol('C9A227'))
    # container stacks, one box per column of a bay; some left empty as loading slots
    slots = []
    bays = [(-112 + 23 * k) for k in range(12)]
    cols_x = [-21 + 7 * c for c in range(7)]
    rnd = 17 + sum(map(ord, livery))
    for bi, bz in enumerate(bays):
        # lashing bridge between bays
        if not far:
            box(m, (beam - 6, 4, 1.2), at=(0, deck + 2, bz + 10.5), col=GREY)
        if far:
            # far away a bay reads as two blocks of colour
            for half, cx in ((0, -10.5), (1, 10.5)):
                rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
                tiers = 2 + (rnd >> 8) % 2
                colr = CONTAINER_COLOURS[(rnd >> 4) % len(CONTAINER_COLOURS)]
                box(m, (21, 5.2 * tiers, 18), at=(cx, deck + 2.6 * tiers, bz), col=colr, skip=('bottom',))
            for ci, cx in enumerate(cols_x):
                if bi in (2, 5, 8, 10) and ci in (1, 5):
                    slots.append((cx, deck, bz))
            continue
        for ci, cx in enumerate(cols_x):
            rnd = (rnd * 1103515245 + 12345) & 0x7FFFFFFF
            tiers = 1 + (rnd >> 8) % 4
            if bi in (2, 5, 8, 10) and ci in (1, 5):
                slots.append((cx, deck, bz))
                continue
            colr = CONTAINER_COLOURS[(rnd >> 4) % len(CONTAINER_COLOURS)]
            box(m, (6.2, 5.2 * tiers, 18), at=(cx, deck + 2.6 * tiers, bz), col=colr, skip=('bottom',))
            if not far and tiers > 1:
                # a darker line at each tier
                for t in range(1, tiers):
                    box(m, (6.3, 0.35, 18.1), at=(cx, deck + 5.2 * t, bz), col=hexcol('2A2E33'),
                        skip=('bottom', 'top'))
    # deck pad on the foredeck
    pad = Mesh()
    cylinder(pad, 16, 0.6, 16 if not far else 8, at=(0, 0.3, 0), col=hexcol('3B434B'))
    if not far:
        box(pad, (2.2, 0.2, 10), at=(-3, 0.65, 0), col=WHITE)
        box(pad, (2.2, 0.2, 10), at=(3, 0.65, 0), col=WHITE)
        box(pad, (4, 0.2, 2), at=(0, 0.65, 0), col=WHITE)
        for k in range(12):
            a = 2 * math.pi * k / 12
            box(pad, (1.0, 0.25, 1.0), at=(math.cos(a) * 14.5, 0.7, math.sin(a) * 14.5), col=AMBER,
                mat='glow_amber')
    root.add(Node('deck_pad', pos=(0, deck + 4.0, 168), mesh=pad))
    root.mesh = m
    radar = Mesh()
    box(radar, (12, 0.8, 1.2), at=(0, 0.4, 0), col=DARK)
    box(radar, (1.2, 1.2, 1.2), at=(0, -0.4, 0), col=GREY)
    root.add(Node('radar', pos=(0, deck + 45.5, hz + 2), mesh=radar))
    root.add(Node('bridge', pos=(0, deck + 28, hz + 4)))
    root.add(Node('lamp', pos=(0, deck + 31, 150), mesh=transformed(
        box(Mesh(), (1.4, 1.4, 1.4), col=(1, 1, 0.9), mat='glow_white'), at=(0, 0, 0))))
    for i, (x, y, z) in enumerate(slots):
        root.add(Node('cargo_slot_%d' % (i + 1), pos=(x, y, z)))
    root.add(Node('horn', pos=(0, deck + 34, hz - 10)))
    root.add(collision_boxes([((beam, deck + 14, length * 0.85), (0, (deck - 14) / 2, -15)),
                              ((beam * 0.6, deck + 14, length * 0.12), (0, (deck - 14) / 2, 178)),
                              ((46, 30, 26), (0, deck + 15, hz)),
                              ((beam - 6, 20, 270), (0, deck + 10, 15))]))
    return root


def cargo_navy(far=False):
    return cargo_ship('navy', far)


def cargo_teal(far=False):
    return cargo_ship('teal', far)


def cargo_white(far=False):
    return cargo_ship('white', far)


def container(colour):
    def build():
        root = Node('container')
        m = Mesh()
        box(m, (6.2, 5.2, 18), at=(0, 2.6, 0), col=colour)
        for k in range(-3, 4):
            for sx in (-1, 1):
                box(m, (0.2, 4.6, 1.0), at=(sx * 3.15, 2.6, k * 2.4), col=tuple(c * 0.85 for c in colour),
                    skip=('top', 'bottom'))
        for sz in (-1, 1):
            box(m, (6.4, 5.4, 0.3), at=(0, 2.6, sz * 9.0), col=tuple(c * 0.8 for c in colour),
                skip=())
        box(m, (6.4, 0.3, 18.2), at=(0, 5.25, 0), col=tuple(c * 0.9 for c in colour))
        root.mesh = m
        root.add(Node('hook', pos=(0, 5.4, 0)))
        root.add(collision_boxes([((6.2, 5.2, 18), (0, 2.6, 0))]))
        return root
    return build


def crate():
    root = Node('crate')
    m = Mesh()
    box(m, (3, 3, 3), at=(0, 1.5, 0), col=WOOD)
    for y in (0.4, 2.6):
        box(m, (3.1, 0.5, 3.1), at=(0, y, 0), col=hexcol('5E412A'))
    for sx in (-1, 1):
        box(m, (0.1, 2.8, 0.5), at=(sx * 1.52, 1.5, 0), col=hexcol('5E412A'), rot=rot_x(40))
    root.mesh = m
    root.add(Node('hook', pos=(0, 3.1, 0)))
    root.add(collision_boxes([((3, 3, 3), (0, 1.5, 0))]))
    return root


def life_boat():
    """An enclosed orange lifeboat, 14 long, with a white canopy."""
    root = Node('life_boat')
    m = Mesh()
    secs = []
    for z, w, d in ((-7.0, 0.7, 1.0), (-5.5, 0.95, 1.0), (3.0, 1.0, 1.0), (5.5, 0.7, 0.9), (7.0, 0.08, 0.7)):
        hb = 2.6 * w
        secs.append([[hb, 1.6, z], [hb * 0.9, 0, z], [hb * 0.4, -0.8 * d, z], [0, -1.0 * d, z],
                     [-hb * 0.4, -0.8 * d, z], [-hb * 0.9, 0, z], [-hb, 1.6, z]])
    loft(m, secs, cols=lambda i, j: WHITE if j == 6 else ORANGE)
    box(m, (4.2, 2.2, 8.5), at=(0, 2.7, -0.5), col=ORANGE, taper=(0.7, 0.9), top=ORANGE)
    box(m, (2.2, 1.2, 2.5), at=(0, 4.2, 1.2), col=WHITE)
    for sx in (-1, 1):
        windows_row(m, -3.5, 2.5, 2.6, sx * 2.05, 2 * sx, h=0.8, count=4, mat='glass')
    box(m, (5.3, 0.4, 10), at=(0, 1.2, -1.5), col=hexcol('E35E15'), skip=('top', 'bottom'))
    root.mesh = m
    root.add(Node('lamp', pos=(0, 5.0, 1.2), mesh=box(Mesh(), (0.5, 0.5, 0.5), col=(1, 1, 1), mat='glow_amber')))
    root.add(Node('hook', pos=(0, 4.8, 0)))
    root.add(collision_boxes([((5.2, 5, 14), (0, 1.5, 0))]))
    return root


def carrier(far=False):
    """A flat escort carrier, 300 long, with an island and four pads: the take-off deck."""
    root = Node('carrier')
    m = Mesh()
    lv = {'hull': hexcol('4D5A66'), 'boot': RED, 'deck': hexcol('3B434B'), 'band': WHITE}
    ship_hull(m, 300, 60, 14, -12, lv, n_sections='far' if far else None)
    box(m, (62, 2, 300), at=(0, 15, 0), col=hexcol('3B434B'), top=hexcol('434C55'))
    box(m, (12, 18, 50), at=(27, 25, -40), col=hexcol('5D6B78'), top=GREY)
    box(m, (10, 6, 20), at=(27, 37, -35), col=hexcol('5D6B78'))
    cylinder(m, 0.8, 12, 6, at=(27, 46, -35), col=GREY)
    if not far:
        windows_row(m, -44, -26, 36, 32.1, 2, h=1.6, count=6, mat='glass')
        windows_row(m, -60, -20, 20, 33.1, 2, h=1.6, count=8)
        for k in range(-14, 15):
            box(m, (1.2, 0.1, 5), at=(0, 16.05, k * 10), col=WHITE)  # centre line
    pads = [(-10, 100), (-10, 40), (-10, -20), (-10, -80)]
    for i, (x, z) in enumerate(pads):
        pad = Mesh()
        cylinder(pad, 12, 0.2, 12 if not far else 6, at=(0, 0.1, 0), col=hexcol('4A535C'))
        if not far:
            cylinder(pad, 11, 0.1, 12, at=(0, 0.25, 0), col=AMBER, caps=(False, True), cap_col=AMBER)
            cylinder(pad, 10.2, 0.1, 12, at=(0, 0.3, 0), col=hexcol('4A535C'), caps=(False, True))
            box(pad, (1.6, 0.1, 8), at=(-2.5, 0.4, 0), col=WHITE)
            box(pad, (1.6, 0.1, 8), at=(2.5, 0.4, 0), col=WHITE)
            box(pad, (3.4, 0.1, 1.6), at=(0, 0.4, 0), col=WHITE)
        root.add(Node('deck_pad' if i == 0 else 'deck_pad_%d' % (i + 1), pos=(x, 16, z), mesh=pad))
    root.mesh = m
    radar = Mesh()
    box(radar, (9, 0.8, 1.2), col=DARK)
    root.add(Node('radar', pos=(27, 52.5, -35), mesh=radar))
    root.add(collision_boxes([((60, 30, 290), (0, 2, 0)), ((12, 30, 50), (27, 25, -40))]))
    return root
