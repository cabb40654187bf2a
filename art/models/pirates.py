"""Pirate boats and guns: skiff, attack boat, tug, turret, compound gunboat and platform."""
import math

import numpy as np

from kit import *
from ships import windows_row


def boat_hull(m, length, beam, deck_y, keel_y, col, deck_col, boot=None, bow=0.9, chine=0.6, sheer=0.0,
              stations=None):
    """A planing hull: flat transom, sharp bow rising by `sheer`."""
    L2 = length / 2
    hb = beam / 2
    st = stations or [(-L2, 0.92, 1.0), (-L2 * 0.5, 1.0, 1.0), (L2 * 0.3, 0.95, 0.85), (L2 * 0.7, 0.62, 0.45),
                      (L2, 0.04, 0.0)]
    secs = []
    for z, w, k in st:
        t = (z + L2) / length
        dy = deck_y + sheer * max(0.0, t - 0.5) * 2
        ky = keel_y * k + (1 - k) * deck_y * 0.4
        secs.append([[hb * w, dy, z], [hb * w * 0.97, 0.0, z], [hb * w * chine, ky * 0.6, z], [0, ky, z],
                     [-hb * w * chine, ky * 0.6, z], [-hb * w * 0.97, 0.0, z], [-hb * w, dy, z]])
    boot = boot or col
    loft(m, secs, cols=lambda i, j: deck_col if j == 6 else (col if j in (0, 5) else boot))
    return secs


def crew(m, at, shirt=hexcol('5A1A1C'), scarf=RED, facing=0):
    x, y, z = at
    r = rot_y(facing)
    p = Mesh()
    box(p, (0.7, 0.9, 0.45), at=(0, 0.45, 0), col=DARK)            # legs
    box(p, (0.8, 0.8, 0.5), at=(0, 1.3, 0), col=shirt, taper=(1.1, 1))
    box(p, (0.45, 0.45, 0.45), at=(0, 1.95, 0), col=hexcol('C99A78'))
    box(p, (0.5, 0.18, 0.5), at=(0, 2.2, 0), col=scarf)             # bandana
    box(p, (0.2, 0.2, 1.2), at=(0.3, 1.35, 0.5), col=BLACK)          # a rifle held forward
    m.merge(transformed(p, at=(x, y, z), rot=r))


def skiff():
    """A low open boarding skiff, 16 long, with an outboard, a ladder and four crew."""
    root = Node('skiff')
    m = Mesh()
    boat_hull(m, 16, 4.6, 1.1, -0.6, hexcol('3A3F2A'), hexcol('2A2D22'), boot=BLACK, sheer=0.5)
    # gunwale tubes
    for sx in (-1, 1):
        cylinder(m, 0.32, 12.5, 6, at=(sx * 2.2, 1.3, -1.0), axis='z', col=hexcol('4B4F38'))
    box(m, (1.6, 1.0, 1.2), at=(0, 1.4, -6.2), col=BLACK)         # outboard
    box(m, (0.4, 1.6, 0.5), at=(0, 0.3, -7.0), col=DARK)
    box(m, (1.2, 0.9, 1.5), at=(0, 1.6, -3.0), col=DARK)          # console
    box(m, (0.8, 0.8, 1.8), at=(1.2, 1.5, 3.2), col=WOOD)         # boxes of loot
    # a boarding ladder raised at the bow, painted red so the boat reads as a boarder
    lean = 28.0
    up = np.array([0.0, math.cos(math.radians(lean)), math.sin(math.radians(lean))])
    foot = np.array([0.0, 1.3, 5.6])
    for sx in (-0.45, 0.45):
        box(m, (0.15, 6.5, 0.15), at=foot + up * 3.25 + [sx, 0, 0], col=RED, rot=rot_x(lean))
    for k in range(5):
        box(m, (1.0, 0.12, 0.12), at=foot + up * (0.8 + 1.2 * k), col=RED)
    for pos, f in (((0.8, 1.1, 1.0), 0), ((-0.8, 1.1, -0.5), 20), ((0.7, 1.1, -1.8), -15), ((-0.6, 1.1, 2.5), 5)):
        crew(m, pos, facing=f)
    # black flag
    cylinder(m, 0.08, 4.0, 4, at=(0, 3.2, -6.5), col=DARK)
    box(m, (0.05, 1.0, 1.6), at=(0, 4.6, -7.3), col=BLACK)
    root.mesh = m
    root.add(Node('deck', pos=(0, 1.1, 0)))
    root.add(collision_boxes([((4.6, 3, 16), (0, 0.8, 0))]))
    return root


def attack_boat():
    """A fast black wedge, 40 long, with a low cabin and a twin gun on the bow."""
    root = Node('attack_boat')
    m = Mesh()
    boat_hull(m, 40, 9.5, 2.4, -1.6, BLACK, hexcol('2B2E33'), boot=RED, sheer=1.2,
              stations=[(-20, 0.94, 1.0), (-8, 1.0, 1.0), (6, 0.95, 0.8), (14, 0.66, 0.45), (20, 0.05, 0.0)])
    # stepped cabin with a raked windscreen
    box(m, (6.5, 2.4, 12), at=(0, 3.6, -3.0), col=DARK, taper=(0.85, 0.8))
    prism(m, [(3.2, 2.4), (6.5, 2.4), (3.2, 4.8)], 6.0, axis='x', col=GLASS, mat='glass', side_col=GLASS)
    box(m, (5.0, 1.6, 6), at=(0, 5.4, -5.0), col=BLACK, taper=(0.8, 0.8))
    box(m, (6.0, 0.3, 3.0), at=(0, 6.4, -5.5), col=RED)      # roof stripe
    box(m, (7.8, 0.4, 0.4), at=(0, 6.7, -7.5), col=DARK)      # aerial bar
    cylinder(m, 0.1, 4, 4, at=(2.5, 8.5, -7.5), col=DARK)
    # engine hatches and twin outboards
    box(m, (7, 0.6, 6), at=(0, 2.7, -15), col=hexcol('2B2E33'))
    for sx in (-1.6, 1.6):
        box(m, (1.8, 2.2, 1.8), at=(sx, 2.4, -20.5), col=RED)
        box(m, (0.5, 2.5, 0.6), at=(sx, 0.2, -21.0), col=DARK)
    # side rub strakes in red
    for sx in (-1, 1):
        box(m, (0.2, 0.5, 26), at=(sx * 4.75, 1.4, -4), col=RED)
    for pos, f in (((0.0, 2.6, 6.2), 0), ((2.2, 2.6, -12.0), 160), ((-2.0, 2.6, 3.0), 30)):
        crew(m, pos, facing=f)
    root.mesh = m
    head = Mesh()
    box(head, (2.4, 1.2, 2.0), at=(0, 0.6, 0), col=DARK)
    box(head, (2.6, 1.6, 0.3), at=(0, 1.0, 1.1), col=STEEL, rot=rot_x(-10))   # gun shield
    bar = Mesh()
    for bx in (-0.35, 0.35):
        cylinder(bar, 0.16, 3.6, 6, at=(bx, 0, 1.8), axis='z', col=BLACK)
    head_node = Node('turret_head', pos=(0, 3.0, 9.0), mesh=head, children=[
        Node('barrels', pos=(0, 1.1, 1.0), mesh=bar, children=[Node('muzzle', pos=(0, 0, 3.8))])])
    base = Mesh()
    cylinder(base, 1.3, 0.8, 8, at=(0, 0.2, 0), col=DARK)
    root.add(Node('turret_base', pos=(0, 2.6, 9.0), mesh=base))
    root.add(head_node)
    root.add(collision_boxes([((9.5, 5, 40), (0, 1.5, 0)), ((6.5, 4, 12), (0, 4, -3))]))
    return root


def tug():
    """A stubby, tall tug, 34 long: high wheelhouse, push knees, tyre fenders, rust and black."""
    root = Node('tug')
    m = Mesh()
    boat_hull(m, 34, 13, 4.0, -3.5, hexcol('6B2A22'), hexcol('3B3530'), boot=BLACK, sheer=1.5, bow=0.7,
              stations=[(-17, 0.8, 1.0), (-12, 0.98, 1.0), (4, 1.0, 0.9), (12, 0.8, 0.6), (17, 0.35, 0.2)])
    box(m, (11, 4, 14), at=(0, 6.0, -2), col=BLACK)
    box(m, (8.5, 4.5, 7), at=(0, 10.2, 0), col=hexcol('6B2A22'), top=DARK)
    windows_row(m, -3.8, 3.8, 10.8, 3.5, 1, h=2.0, count=4, mat='glass', gap=0.15)
    for sx in (-1, 1):
        windows_row(m, -3, 3, 10.8, sx * 4.25, 2 * sx, h=2.0, count=2, mat='glass', gap=0.2)
    # two squat stacks
    for sx in (-1.8, 1.8):
        box(m, (1.6, 6, 2.2), at=(sx, 10, -6.5), col=BLACK, top=DARK)
        box(m, (1.7, 1, 2.3), at=(sx, 12.4, -6.5), col=AMBER)
    # tall mast with towing lights
    cylinder(m, 0.25, 9, 6, at=(0, 16.5, 1.5), col=GREY)
    box(m, (3.5, 0.25, 0.25), at=(0, 19, 1.5), col=GREY)
    # tyre fenders all round and a thick bow fender
    for k in range(6):
        for sx in (-1, 1):
            cylinder(m, 0.9, 0.5, 8, at=(sx * 6.6, 2.2, -12 + k * 4.5), axis='x', col=RUBBER)
    box(m, (6, 2.5, 2), at=(0, 3.2, 17.0), col=RUBBER)
    for pos, f in (((2.5, 4.0, -10.0), 200), ((-3.0, 4.0, 9.0), 10)):
        crew(m, pos, facing=f)
    # tow winch and bitts aft
    cylinder(m, 1.1, 5, 8, at=(0, 5.2, -12), axis='x', col=DARK)
    for sx in (-2.5, 2.5):
        cylinder(m, 0.5, 1.6, 6, at=(sx, 4.8, -15), col=GREY)
    root.mesh = m
    root.add(Node('lamp', pos=(0, 19.5, 1.5), mesh=box(Mesh(), (0.6, 0.6, 0.6), col=(1, 1, 1), mat='glow_red')))
    root.add(Node('tow_point', pos=(0, 5.2, -16)))
    root.add(collision_boxes([((13, 8, 34), (0, 1.5, 0)), ((9, 8, 10), (0, 10, -1))]))
    return root


def turret_parts(scale=1.0, col=DARK):
    s = scale
    base = Mesh()
    cylinder(base, 3.2 * s, 3 * s, 8, at=(0, 1.5 * s, 0), col=hexcol('3B3F45'), r2=2.8 * s)
    for k in range(8):
        a = 2 * math.pi * (k + 0.5) / 8
        box(base, (1.0 * s, 3.2 * s, 0.4 * s), at=(math.cos(a) * 3.0 * s, 1.5 * s, math.sin(a) * 3.0 * s),
            col=AMBER if k % 2 else BLACK, rot=rot_y(-math.degrees(a) + 90))
    head = Mesh()
    box(head, (4.2 * s, 2.4 * s, 4.4 * s), at=(0, 1.2 * s, -0.2 * s), col=col, taper=(0.8, 0.75))
    box(head, (4.4 * s, 0.4 * s, 1.2 * s), at=(0, 1.0 * s, -2.2 * s), col=RED)
    box(head, (1.0 * s, 0.8 * s, 1.0 * s), at=(1.2 * s, 2.7 * s, -0.8 * s), col=GLASS, mat='glass')
    bar = Mesh()
    box(bar, (2.0 * s, 1.2 * s, 1.2 * s), at=(0, 0, 0.3 * s), col=BLACK)
    for bx in (-0.5, 0.5):
        cylinder(bar, 0.22 * s, 4.5 * s, 6, at=(bx * s, 0, 2.8 * s), axis='z', col=BLACK)
        cylinder(bar, 0.32 * s, 0.8 * s, 6, at=(bx * s, 0, 5.0 * s), axis='z', col=DARK)
    return base, head, bar


def turret():
    root = Node('turret')
    base, head, bar = turret_parts()
    root.mesh = base
    root.add(Node('turret_head', pos=(0, 3.0, 0), mesh=head, children=[
        Node('barrels', pos=(0, 1.3, 1.6), mesh=bar, children=[Node('muzzle', pos=(0, 0, 5.6))])]))
    root.add(collision_boxes([((6.4, 6.5, 6.4), (0, 3.2, 0))]))
    return root


def turret_base():
    """The fixed ring of a turret, for guns whose head turns on its own."""
    root = Node('turret_base')
    base, _, _ = turret_parts()
    root.mesh = base
    return root


def turret_head():
    """The turning head of a turret with its barrels, pivoting at its own origin."""
    root = Node('turret_head')
    _, head, bar = turret_parts()
    root.mesh = head
    root.add(Node('barrels', pos=(0, 1.3, 1.6), mesh=bar, children=[Node('muzzle', pos=(0, 0, 5.6))]))
    return root


def gunboat(guns=True):
    """A compound gunboat, 70 long: each gun, the rocket rack, the radar mast and the bridge
    are separate nodes (part_*) so that they can be shot off one by one. Without guns it is the
    hull that carries turrets of their own."""
    root = Node('gunboat' if guns else 'gunboat_hull')
    m = Mesh()
    boat_hull(m, 70, 15, 4.5, -3.5, hexcol('2E3238'), hexcol('24272B'), boot=RED, sheer=1.8,
              stations=[(-35, 0.9, 1.0), (-20, 1.0, 1.0), (12, 0.95, 0.85), (25, 0.6, 0.45), (35, 0.04, 0.0)])
    box(m, (13.4, 0.6, 60), at=(0, 4.8, -4), col=hexcol('3B3F45'), taper=(1, 1), skip=('bottom',))
    for sx in (-1, 1):
        box(m, (0.3, 1.6, 50), at=(sx * 7.5, 5.2, -6), col=hexcol('3B3F45'))    # armour skirts
        for k in range(6):
            box(m, (0.4, 1.2, 3.5), at=(sx * 7.6, 5.1, -28 + k * 9), col=RED)
    box(m, (9, 5, 12), at=(0, 7.5, -14), col=hexcol('3B3F45'), taper=(0.85, 0.9))  # deckhouse
    box(m, (7, 4, 9), at=(0, 12, -14), col=hexcol('3B3F45'), taper=(0.9, 0.9))
    box(m, (5.0, 4.5, 5.0), at=(0, 6.8, -24), col=DARK, taper=(0.8, 0.8))      # funnel
    box(m, (4.0, 0.6, 4.0), at=(0, 9.2, -24), col=RED)
    root.mesh = m

    def part(name, pos, mesh, children=None):
        root.add(Node(name, pos=pos, mesh=mesh, children=children or []))

    for name, z in (('part_gun_front', 18.0), ('part_gun_rear', -28.0)) if guns else ():
        base, head, bar = turret_parts(0.7, col=BLACK)
        head.merge(base)
        part(name, (0, 5.1, z), head, [Node('barrels', pos=(0, 0.9, 1.1), mesh=bar,
                                            children=[Node('muzzle', pos=(0, 0, 4.0))])])
    bridge = Mesh()
    box(bridge, (7.5, 4, 8), at=(0, 2, 0), col=DARK, taper=(0.85, 0.85))
    windows_row(bridge, -3.0, 3.0, 2.0, 3.5, 1, h=1.3, count=4, mat='glass', gap=0.15)
    box(bridge, (8.5, 0.4, 3), at=(0, 4.2, 1.0), col=RED)
    part('part_bridge', (0, 14.0, -12), bridge)
    mast = Mesh()
    cylinder(mast, 0.45, 16, 6, at=(0, 8, 0), col=GREY)
    box(mast, (7, 0.3, 0.3), at=(0, 12, 0), col=GREY)
    box(mast, (5, 0.3, 0.3), at=(0, 14.5, 0), col=GREY)
    box(mast, (4.6, 0.7, 1.2), at=(0, 16.4, 0), col=BLACK)
    box(mast, (1.6, 1.0, 0.2), at=(0, 17.5, -0.2), col=BLACK)   # a black flag
    part('part_radar', (0, 18.0, -16.5), mast)
    rack = Mesh()
    box(rack, (5, 1.0, 4), at=(0, 0.5, 0), col=DARK)
    for k in range(3):
        for r in range(2):
            cylinder(rack, 0.45, 3.8, 6, at=(-1.4 + 1.4 * k, 1.6 + r * 1.0, 0.3), axis='z', col=RED, cap_col=BLACK,
                     rot=rot_x(-15))
    if guns:
        part('part_rockets', (0, 5.1, 4.0), rack)
    root.add(collision_boxes([((15, 9, 70), (0, 2, 0)), ((9, 18, 14), (0, 12, -13))]))
    return root


def platform(guns=True):
    """A pirate oil platform on four legs: deck, derrick, crane, tanks and two guns, each a part.
    Without guns it is the deck that carries turrets of their own."""
    root = Node('platform' if guns else 'platform_deck')
    m = Mesh()
    for sx in (-1, 1):
        for sz in (-1, 1):
            cylinder(m, 2.6, 46, 8, at=(sx * 22, 13, sz * 22), col=AMBER, r2=2.2)
            cylinder(m, 3.4, 4, 8, at=(sx * 22, 0.5, sz * 22), col=BLACK)
    for sx in (-1, 1):
        box(m, (1.2, 1.2, 44), at=(sx * 22, 14, 0), col=GREY)
        box(m, (44, 1.2, 1.2), at=(0, 14, sx * 22), col=GREY)
        box(m, (1.0, 1.0, 60), at=(sx * 22, 14, 0), col=GREY, rot=rot_x(40))
    box(m, (62, 4, 62), at=(0, 38, 0), col=hexcol('3B3F45'), top=hexcol('4A4F55'))
    box(m, (20, 8, 14), at=(-18, 44, -20), col=WHITE)
    windows_row(m, -25, -11, 45, -12.9, 1, h=1.6, count=5)
    box(m, (20, 0.5, 14), at=(-18, 48.3, -20), col=RED)
    root.mesh = m

    def part(name, pos, mesh, children=None):
        root.add(Node(name, pos=pos, mesh=mesh, children=children or []))

    der = Mesh()
    for sx in (-1, 1):
        for sz in (-1, 1):
            box(der, (0.8, 34, 0.8), at=(sx * 3.5, 17, sz * 3.5), col=GREY, rot=rot_x(sz * -5) @ rot_z(sx * 5))
    for y in (8, 16, 24, 32):
        box(der, (8 - y * 0.1, 0.5, 8 - y * 0.1), at=(0, y, 0), col=GREY)
    box(der, (3, 2, 3), at=(0, 34, 0), col=RED)
    part('part_derrick', (12, 40, 10), der)
    crane = Mesh()
    cylinder(crane, 1.6, 6, 8, at=(0, 3, 0), col=AMBER)
    box(crane, (3.5, 3, 4), at=(0, 7, 0), col=AMBER)
    box(crane, (1.2, 1.2, 30), at=(0, 10, 13), col=AMBER, rot=rot_x(-20))
    box(crane, (0.2, 10, 0.2), at=(0, 17, 27), col=DARK)
    part('part_crane', (22, 40, -22), crane)
    tanks = Mesh()
    for k in range(3):
        cylinder(tanks, 3.0, 14, 10, at=(-6 + k * 6.5, 3.1, 0), axis='z', col=WHITE if k != 1 else RED)
    part('part_tanks', (-14, 40, 16), tanks)
    for name, pos in (('part_gun_1', (24, 40, 24)), ('part_gun_2', (-24, 40, 2))) if guns else ():
        base, head, bar = turret_parts(0.8)
        head.merge(base)
        part(name, pos, head, [Node('barrels', pos=(0, 1.0, 1.3), mesh=bar, children=[Node('muzzle', pos=(0, 0, 4.5))])])
    root.add(Node('deck_pad', pos=(-18, 48.6, -20)))
    root.add(collision_boxes([((62, 4, 62), (0, 38, 0)), ((50, 36, 50), (0, 18, 0))]))
    return root
