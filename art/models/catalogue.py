"""Every model of the game: (path under content/models, builder, options).
Options: far (also build a far version; the builder takes far=True), ao (occlusion distance in
metres), ground (the sea or the ground occludes too)."""
import math

import aircraft
import coast
import pirates
import props
import ships
from kit import AMBER, DARK, GREY, Mesh, Node, ORANGE, RED, RUST, STEEL, WHITE, WOOD, cylinder, sphere, prism


def muzzle_flash():
    root = Node('muzzle_flash')
    m = Mesh()
    star = [(math.cos(k * math.pi / 4) * (1.2 if k % 2 == 0 else 0.4),
             math.sin(k * math.pi / 4) * (1.2 if k % 2 == 0 else 0.4)) for k in range(8)]
    prism(m, star, 0.05, axis='z', col=(1, 0.85, 0.5), mat='glow_amber')
    prism(m, [(-0.3, 0), (0.3, 0), (0, 3.0)], 0.05, axis='x', col=(1, 0.8, 0.4), mat='glow_amber')
    prism(m, [(0, -0.3), (0, 0.3), (3.0, 0)], 0.05, axis='y', col=(1, 0.8, 0.4), mat='glow_amber')
    root.mesh = m
    return root


def fireball():
    root = Node('fireball')
    m = Mesh()
    sphere(m, 1.0, col=(1, 0.62, 0.2), mat='glow_amber', rings=4, segs=8)
    root.mesh = m
    return root


def shockwave():
    root = Node('shockwave')
    m = Mesh()
    n = 24
    for k in range(n):
        a0, a1 = 2 * math.pi * k / n, 2 * math.pi * (k + 1) / n
        pts = [(math.cos(a0) * 0.8, 0, math.sin(a0) * 0.8), (math.cos(a0), 0, math.sin(a0)),
               (math.cos(a1), 0, math.sin(a1)), (math.cos(a1) * 0.8, 0, math.sin(a1) * 0.8)]
        m.add_poly(pts[::-1], (1, 1, 1, 0.6), 'blend')
    root.mesh = m
    return root


MODELS = [
    ('player/helicopter', aircraft.player_helicopter, {'far': True, 'ao': 2.5}),
    ('ships/cargo_ship_navy', ships.cargo_navy, {'far': True, 'ao': 12.0, 'ground': True, 'rays': 14}),
    ('ships/cargo_ship_teal', ships.cargo_teal, {'far': True, 'ao': 12.0, 'ground': True, 'rays': 14}),
    ('ships/cargo_ship_white', ships.cargo_white, {'far': True, 'ao': 12.0, 'ground': True, 'rays': 14}),
    ('ships/carrier', ships.carrier, {'far': True, 'ao': 12.0, 'ground': True, 'rays': 14}),
    ('ships/life_boat', ships.life_boat, {'ao': 1.5, 'ground': True}),
    ('props/crate', ships.crate, {'ao': 1.0}),
    ('pirates/skiff', pirates.skiff, {'ao': 1.2, 'ground': True}),
    ('pirates/attack_boat', pirates.attack_boat, {'ao': 2.5, 'ground': True}),
    ('pirates/tug', pirates.tug, {'ao': 2.5, 'ground': True}),
    ('pirates/lift_helicopter', aircraft.pirate_lift_helicopter, {'far': True, 'ao': 3.0}),
    ('pirates/attack_helicopter', aircraft.pirate_attack_helicopter, {'far': True, 'ao': 3.0}),
    ('pirates/turret', pirates.turret, {'ao': 1.5, 'ground': True}),
    ('pirates/gunboat', pirates.gunboat, {'ao': 3.0, 'ground': True}),
    ('pirates/platform', pirates.platform, {'ao': 6.0, 'ground': True, 'rays': 14}),
    ('pirates/turret_base', pirates.turret_base, {'ao': 1.5, 'ground': True}),
    ('pirates/turret_head', pirates.turret_head, {'ao': 1.0}),
    ('pirates/gunboat_hull', lambda: pirates.gunboat(guns=False), {'ao': 3.0, 'ground': True}),
    ('pirates/platform_deck', lambda: pirates.platform(guns=False), {'ao': 6.0, 'ground': True, 'rays': 14}),
    ('coast/fjord_wall_a', coast.fjord_wall(1), {'far': True, 'ao': 30.0, 'rays': 10}),
    ('coast/fjord_wall_b', coast.fjord_wall(2, length=600, height=180), {'far': True, 'ao': 30.0, 'rays': 10}),
    ('coast/headland', coast.headland(3), {'far': True, 'ao': 25.0, 'rays': 10}),
    ('coast/island_a', coast.island(5), {'far': True, 'ao': 18.0, 'rays': 10}),
    ('coast/island_b', coast.island(6, size=160, height=40), {'far': True, 'ao': 12.0, 'rays': 10}),
    ('coast/mountain_ring', coast.mountain_ring(), {'ao': 0.0}),
    ('coast/iceberg_a', coast.iceberg(21, 40), {'far': True, 'ao': 4.0}),
    ('coast/iceberg_b', coast.iceberg(22, 60, tabular=True), {'far': True, 'ao': 5.0}),
    ('coast/iceberg_c', coast.iceberg(23, 25), {'far': True, 'ao': 3.0}),
    ('coast/iceberg_breakable', coast.iceberg_breakable(31), {'ao': 6.0}),
    ('coast/floe_a', coast.floe(41, 30), {'ao': 0.0}),
    ('coast/floe_b', coast.floe(42, 18), {'ao': 0.0}),
    ('coast/lighthouse', coast.lighthouse, {'ao': 3.0}),
    ('coast/harbour', coast.harbour, {'far': True, 'ao': 5.0, 'ground': True}),
    ('coast/helipad', coast.helipad, {'ao': 3.0, 'ground': True}),
    ('coast/crane', coast.crane, {'ao': 4.0, 'ground': True}),
    ('coast/hut_red', coast.hut(), {'ao': 1.5, 'ground': True}),
    ('coast/hut_ochre', coast.hut(wall=(0.78, 0.6, 0.25), name='hut'), {'ao': 1.5, 'ground': True}),
    ('coast/wreck', coast.wreck, {'ao': 4.0, 'ground': True}),
    ('props/buoy', props.buoy, {'ao': 1.0, 'ground': True}),
    ('props/target_float', props.target('float'), {'ao': 1.0, 'ground': True}),
    ('props/target_balloon', props.target('balloon'), {'ao': 1.0}),
    ('props/tracer', props.tracer(), {'ao': 0.0}),
    ('props/tracer_pirate', props.tracer((1.0, 0.3, 0.2), 'glow_red'), {'ao': 0.0}),
    ('props/missile', props.missile(), {'ao': 0.0}),
    ('props/ice_rocket', props.missile(WHITE, (0.5, 0.9, 1.0), 'ice_rocket'), {'ao': 0.0}),
    ('props/pirate_rocket', props.missile(DARK, RED, 'pirate_rocket'), {'ao': 0.0}),
    ('props/debris_metal_a', props.debris(1, STEEL), {'ao': 0.0}),
    ('props/debris_metal_b', props.debris(2, DARK, 1.4), {'ao': 0.0}),
    ('props/debris_orange', props.debris(3, ORANGE, 1.2), {'ao': 0.0}),
    ('props/debris_wood', props.debris(4, WOOD, 1.6), {'ao': 0.0}),
    ('props/debris_ice', props.debris(5, (0.75, 0.9, 0.95), 2.5), {'ao': 0.0}),
    ('pickups/repair', props.pickup('repair'), {'ao': 0.0}),
    ('pickups/boost', props.pickup('boost'), {'ao': 0.0}),
    ('pickups/upgrade', props.pickup('upgrade'), {'ao': 0.0}),
    ('pickups/credits', props.pickup('credits'), {'ao': 0.0}),
    ('pickups/missiles', props.pickup('missiles'), {'ao': 0.0}),
    ('pickups/shield', props.pickup('shield'), {'ao': 0.0}),
    ('race/gate', props.race_gate, {'ao': 2.0}),
    ('race/ring', props.race_ring(), {'ao': 0.0}),
    ('race/height_mark', props.height_mark, {'ao': 0.0}),
    ('race/ring_thrust', props.race_ring((0.3, 0.9, 1.0), 'glow_cyan', 'ring_thrust', 16.0), {'ao': 0.0}),
    ('effects/muzzle_flash', muzzle_flash, {'ao': 0.0}),
    ('effects/fireball', fireball, {'ao': 0.0}),
    ('effects/shockwave', shockwave, {'ao': 0.0}),
]

for i, colour in enumerate(ships.CONTAINER_COLOURS[:5]):
    name = ['navy', 'amber', 'teal', 'grey', 'rust'][i]
    MODELS.append(('props/container_' + name, ships.container(colour), {'ao': 1.5}))
