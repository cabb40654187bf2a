"""Small things: rounds, missiles, pick-ups, race gates and rings, buoys, targets, debris."""
import math
import random

import numpy as np

from kit import *


def tracer(col=(1.0, 0.85, 0.4), mat='glow_amber', length=6.0):
    def build():
        root = Node('tracer')
        m = Mesh()
        cylinder(m, 0.18, length, 4, at=(0, 0, 0), axis='z', col=col, mat=mat, r2=0.08)
        root.mesh = m
        return root
    return build


def missile(body_col=WHITE, tip=RED, name='missile'):
    def build():
        root = Node(name)
        m = Mesh()
        cylinder(m, 0.3, 3.2, 8, at=(0, 0, 0), axis='z', col=body_col)
        cone(m, 0.3, 0.9, 8, at=(0, 0, 2.05), axis='z', col=tip)
        cylinder(m, 0.26, 0.3, 8, at=(0, 0, -1.75), axis='z', col=DARK)
        for k in range(4):
            a = 90 * k + 45
            box(m, (0.04, 0.4, 0.6), at=rot_z(a) @ np.array([0, 0.45, -1.3]), col=body_col, rot=rot_z(a))
        root.mesh = m
        root.add(Node('exhaust', pos=(0, 0, -1.9), mesh=cone(Mesh(), 0.2, 0.6, 6, at=(0, 0, -0.3), axis='z',
                                                               col=(1, 0.6, 0.2), mat='glow_amber',
                                                               rot=rot_x(180)), ao=False))
        return root
    return build


def pickup(kind):
    """A floating pick-up: a coloured emblem inside a slowly turning glowing ring."""
    colours = {'repair': (GREEN, WHITE), 'boost': (ORANGE, AMBER), 'upgrade': (NAVY, AMBER),
               'credits': (AMBER, WHITE), 'missiles': (RED, WHITE), 'shield': (TEAL, WHITE)}
    main, accent = colours[kind]

    def build():
        root = Node('pickup_' + kind)
        m = Mesh()
        # outer glowing hoop in the y-x plane, facing z
        n = 16
        for k in range(n):
            a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
            r0, r1 = 3.4, 4.0
            for zz, flip in ((0.4, False), (-0.4, True)):
                pts = [(math.cos(a0) * r0, math.sin(a0) * r0, zz), (math.cos(a1) * r0, math.sin(a1) * r0, zz),
                       (math.cos(a1) * r1, math.sin(a1) * r1, zz), (math.cos(a0) * r1, math.sin(a0) * r1, zz)]
                m.add_poly(pts[::-1] if not flip else pts, accent, 'glow_amber' if kind != 'repair' else 'glow_green')
            for r, flip in ((r1, False), (r0, True)):
                pts = [(math.cos(a0) * r, math.sin(a0) * r, -0.4), (math.cos(a1) * r, math.sin(a1) * r, -0.4),
                       (math.cos(a1) * r, math.sin(a1) * r, 0.4), (math.cos(a0) * r, math.sin(a0) * r, 0.4)]
                m.add_poly(pts if not flip else pts[::-1], accent)
        e = Mesh()
        if kind == 'repair':      # a cross
            box(e, (1.2, 4.0, 1.0), col=main)
            box(e, (4.0, 1.2, 1.0), col=main)
        elif kind == 'boost':     # a double chevron
            for dy in (-0.8, 0.9):
                prism(e, [(-1.8, dy - 0.6), (0, dy + 0.9), (1.8, dy - 0.6), (1.8, dy - 1.5), (0, dy), (-1.8, dy - 1.5)],
                      1.0, axis='z', col=main)
        elif kind == 'upgrade':   # an up arrow
            prism(e, [(-1.9, 0.2), (0, 2.2), (1.9, 0.2), (0.8, 0.2), (0.8, -2.0), (-0.8, -2.0), (-0.8, 0.2)],
                  1.0, axis='z', col=main)
        elif kind == 'credits':   # a coin with a star
            cylinder(e, 2.4, 0.8, 12, axis='z', col=main)
            star = [(math.cos(math.pi / 2 + k * math.pi / 5) * (1.6 if k % 2 == 0 else 0.7),
                     math.sin(math.pi / 2 + k * math.pi / 5) * (1.6 if k % 2 == 0 else 0.7)) for k in range(10)]
            prism(e, star, 1.0, axis='z', col=WHITE)
        elif kind == 'missiles':
            for dx in (-1.0, 1.0):
                cylinder(e, 0.5, 3.0, 6, at=(dx, -0.3, 0), col=main)
                cone(e, 0.5, 1.0, 6, at=(dx, 1.7, 0), col=WHITE)
        else:
            prism(e, [(-1.8, 1.6), (1.8, 1.6), (1.8, -0.2), (0, -2.2), (-1.8, -0.2)], 1.0, axis='z', col=main)
        root.mesh = m
        root.add(Node('emblem', mesh=e))
        root.add(collision_boxes([((8, 8, 2), (0, 0, 0))]))
        return root
    return build


def race_gate():
    """Two striped pylons on floats with a banner between them; 40 wide, 30 high."""
    root = Node('race_gate')
    m = Mesh()
    for sx in (-1, 1):
        cylinder(m, 2.6, 3, 8, at=(sx * 20, 0.5, 0), col=BLACK)
        for k in range(6):
            cylinder(m, 1.2 - k * 0.08, 5, 8, at=(sx * 20, 4.5 + 5 * k, 0), col=AMBER if k % 2 == 0 else BLACK,
                     caps=(False, k == 5))
        root.add(Node('lamp' if sx < 0 else 'lamp_r', pos=(sx * 20, 32.5, 0),
                      mesh=sphere(Mesh(), 1.3, col=(1, 0.8, 0.3), mat='glow_amber', rings=3, segs=6)))
    box(m, (38, 3.0, 0.3), at=(0, 28.5, 0), col=NAVY)
    for k in range(-9, 10, 2):
        box(m, (1.6, 3.05, 0.35), at=(k * 2.0, 28.5, 0), col=WHITE)
    root.mesh = m
    root.add(Node('trigger', pos=(0, 15, 0)))
    root.add(collision_boxes([((3, 34, 3), (-20, 16, 0)), ((3, 34, 3), (20, 16, 0))]))
    return root


def race_ring(col=AMBER, mat='glow_amber', name='race_ring', radius=12.0):
    def build():
        root = Node(name)
        m = Mesh()
        n = 20
        tube = 1.0
        tn = 6
        for k in range(n):
            for t in range(tn):
                pts = []
                for kk, tt in ((k, t), (k + 1, t), (k + 1, t + 1), (k, t + 1)):
                    a = 2 * math.pi * kk / n
                    b = 2 * math.pi * tt / tn
                    r = radius + tube * math.cos(b)
                    pts.append((math.cos(a) * r, math.sin(a) * r, tube * math.sin(b)))
                stripe = (k // 2) % 2 == 0
                m.add_poly(pts[::-1], col if stripe else WHITE, mat if stripe else 'paint')
        root.mesh = m
        root.add(Node('trigger'))
        return root
    return build


def height_mark(inner=57.0, length=14.0, half_height=8.0):
    """The flight school's height mark: two rescue-orange chevrons, one each side of a course ring
    just outside its rim, pointing in at the height the helicopter flies at; the ring's template
    keeps them level with the helicopter. Sized for the ring as the course draws it."""
    root = Node('height_mark')
    m = Mesh()
    for side in (-1, 1):
        tip, back = side * inner, side * (inner + length)
        notch = side * (inner + length * 0.55)
        prism(m, [(tip, 0), (back, -half_height), (notch, 0), (back, half_height)], 1.6, axis='z',
              col=ORANGE)
    root.mesh = m
    return root


def buoy():
    root = Node('buoy')
    m = Mesh()
    cylinder(m, 2.2, 2.4, 8, at=(0, 0.4, 0), col=RED, r2=2.4)
    cylinder(m, 2.45, 0.5, 8, at=(0, 1.85, 0), col=WHITE)
    cylinder(m, 1.0, 4, 6, at=(0, 4.0, 0), col=RED, r2=0.7)
    for sx in (-1, 1):
        box(m, (0.25, 4.2, 0.25), at=(sx * 1.0, 4.0, 0), col=DARK)
    cone(m, 1.2, 1.8, 6, at=(0, 7.0, 0), col=BLACK)
    root.mesh = m
    root.add(Node('lamp', pos=(0, 8.3, 0), mesh=sphere(Mesh(), 0.5, col=(1, 1, 1), mat='glow_white', rings=3, segs=6)))
    root.add(collision_boxes([((4.8, 9, 4.8), (0, 3.5, 0))]))
    return root


def target(kind='float'):
    """Tutorial targets: a float with a bull's-eye board, or a drone balloon."""
    def build():
        root = Node('target_' + kind)
        m = Mesh()
        if kind == 'float':
            cylinder(m, 3.2, 1.6, 8, at=(0, 0.3, 0), col=AMBER)
            box(m, (0.6, 5, 0.6), at=(0, 3.5, 0), col=DARK)
            for r, c in ((4.0, WHITE), (3.0, RED), (2.0, WHITE), (1.0, RED)):
                cylinder(m, r, 0.3 + (4 - r) * 0.1, 12, at=(0, 9.0, 0), axis='z', col=c)
        else:
            sphere(m, 3.5, at=(0, 0, 0), col=RED, rings=5, segs=10)
            cylinder(m, 3.6, 0.8, 10, at=(0, 0, 0), col=WHITE)
            box(m, (0.2, 4, 0.2), at=(0, -5.5, 0), col=DARK)
            box(m, (2, 1.5, 1.5), at=(0, -8.0, 0), col=AMBER)
        root.mesh = m
        root.add(collision_boxes([((8, 13, 8), (0, 5, 0))] if kind == 'float' else [((7, 11, 7), (0, -2, 0))]))
        return root
    return build


def debris(seed, col, size=2.0, name='debris'):
    def build():
        rnd = random.Random(seed)
        root = Node(name)
        m = Mesh()
        pts = []
        for k in range(6):
            pts.append((math.cos(k * 1.05 + rnd.uniform(-0.3, 0.3)) * size * rnd.uniform(0.5, 1.0),
                        math.sin(k * 1.05 + rnd.uniform(-0.3, 0.3)) * size * rnd.uniform(0.5, 1.0)))
        prism(m, pts, size * 0.35, axis='z', col=col, rot=rot_x(rnd.uniform(0, 60)) @ rot_y(rnd.uniform(0, 90)))
        root.mesh = m
        return root
    return build
