"""Checks every model under content/models without Blender: the glTF structure, indices in
range, normals and colours present, the nodes the game looks for, triangle budgets, and far
versions at a quarter of the triangles or fewer. Exits non-zero on a fault."""
import json
import os
import struct
import sys

import numpy as np

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'models'))
REQUIRED = {
    'player/helicopter': ['main_rotor', 'tail_rotor', 'rotor_disc', 'gun_mount_l', 'gun_mount_r', 'missile_mount_l',
                          'missile_mount_r', 'muzzle', 'hook', 'collision'],
    'pirates/lift_helicopter': ['main_rotor', 'tail_rotor', 'rotor_disc', 'hook', 'cable_anchor', 'collision'],
    'pirates/attack_helicopter': ['main_rotor', 'tail_rotor', 'rotor_disc', 'turret_head', 'muzzle', 'collision'],
    'ships/cargo_ship_navy': ['radar', 'deck_pad', 'bridge', 'cargo_slot_1', 'collision'],
    'pirates/turret': ['turret_head', 'barrels', 'muzzle', 'collision'],
    'pirates/attack_boat': ['turret_head', 'barrels', 'muzzle', 'collision'],
    'coast/iceberg_breakable': ['piece_1', 'piece_4', 'collision'],
}
BUDGET = {'player/helicopter': 3200}
DEFAULT_BUDGET = 3000


def load(path):
    d = open(path, 'rb').read()
    magic, version, total = struct.unpack('<III', d[:12])
    assert magic == 0x46546C67 and version == 2 and total == len(d), 'bad header'
    jl, jt = struct.unpack('<II', d[12:20])
    assert jt == 0x4E4F534A
    js = json.loads(d[20:20 + jl])
    bl, bt = struct.unpack('<II', d[20 + jl:28 + jl])
    assert bt == 0x004E4942
    return js, d[28 + jl:28 + jl + bl]


def accessor(js, binary, i):
    acc = js['accessors'][i]
    bv = js['bufferViews'][acc['bufferView']]
    dtype = {5126: '<f4', 5123: '<u2', 5125: '<u4', 5121: 'u1'}[acc['componentType']]
    width = {'SCALAR': 1, 'VEC3': 3, 'VEC4': 4}[acc['type']]
    a = np.frombuffer(binary[bv['byteOffset']:bv['byteOffset'] + bv['byteLength']], dtype=dtype)
    return a.reshape(acc['count'], width)


def check(rel, faults):
    js, binary = load(os.path.join(ROOT, rel + '.glb'))
    names = [n.get('name', '') for n in js['nodes']]
    tris = 0
    for node in js['nodes']:
        if 'mesh' not in node:
            continue
        for prim in js['meshes'][node['mesh']]['primitives']:
            pos = accessor(js, binary, prim['attributes']['POSITION'])
            idx = accessor(js, binary, prim['indices'])
            if idx.max() >= len(pos):
                faults.append('%s: index out of range in %s' % (rel, node['name']))
            if not np.isfinite(pos).all():
                faults.append('%s: position not finite in %s' % (rel, node['name']))
            if node['name'] == 'collision':
                continue
            tris += len(idx) // 3
            for a in ('NORMAL', 'COLOR_0'):
                if a not in prim['attributes']:
                    faults.append('%s: %s missing in %s' % (rel, a, node['name']))
            nrm = accessor(js, binary, prim['attributes']['NORMAL'])
            if np.abs(np.linalg.norm(nrm, axis=1) - 1).max() > 1e-3:
                faults.append('%s: normals not unit length in %s' % (rel, node['name']))
    for req in REQUIRED.get(rel, []):
        if req not in names:
            faults.append('%s: no node %s' % (rel, req))
    if tris > BUDGET.get(rel, DEFAULT_BUDGET):
        faults.append('%s: %d triangles, over budget' % (rel, tris))
    return tris


def main():
    faults = []
    counts = {}
    for group in sorted(os.listdir(ROOT)):
        for f in sorted(os.listdir(os.path.join(ROOT, group))):
            if f.endswith('.glb'):
                rel = group + '/' + f[:-4]
                counts[rel] = check(rel, faults)
    for rel, n in counts.items():
        if rel.endswith('_far'):
            near = counts.get(rel[:-4])
            if near and n * 4 > near:
                faults.append('%s: %d triangles, more than a quarter of %d' % (rel, n, near))
    for rel, n in sorted(counts.items()):
        print('%-36s %5d triangles' % (rel, n))
    for f in faults:
        print('FAULT', f)
    print('%d models, %d faults' % (len(counts), len(faults)))
    sys.exit(1 if faults else 0)


main()
