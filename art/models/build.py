"""Builds every model (and its far version) to content/models. Run inside Blender:
blender -b -P art/models/build.py -- [name-filter]"""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from kit import bake_occlusion, write_glb  # noqa: E402
import catalogue  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(ROOT, 'content', 'models')


def main():
    args = sys.argv[sys.argv.index('--') + 1:] if '--' in sys.argv else []
    report = []
    for name, fn, opts in catalogue.MODELS:
        if args and not any(a in name for a in args):
            continue
        t0 = time.time()
        variants = [(name, False)] + ([(name + '_far', True)] if opts.get('far') else [])
        for out_name, far in variants:
            node = fn(far=far) if opts.get('far') else fn()
            if not (far and opts.get('no_far_ao')):
                bake_occlusion(node, opts.get('ao', 3.0), rays=12 if far else opts.get('rays', 20),
                               ground=opts.get('ground', False))
            path = os.path.join(OUT, out_name + '.glb')
            os.makedirs(os.path.dirname(path), exist_ok=True)
            write_glb(node, path)
            report.append('%-40s %6d triangles %7d bytes' % (out_name, node.tri_count(), os.path.getsize(path)))
            print(report[-1], '%.1fs' % (time.time() - t0), flush=True)
    with open(os.path.join(os.path.dirname(__file__), 'last_build.txt'), 'a') as f:
        f.write('\n'.join(report) + '\n')


main()
