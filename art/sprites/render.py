"""Renders every SVG under art/sprites/<atlas>/ to content/sprites/<atlas>/<name>.png and writes
each atlas's sprites.yaml with the nine-slice borders."""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'content', 'sprites')

borders = json.load(open(os.path.join(HERE, 'borders.json')))
for atlas in sorted(borders):
    src = os.path.join(HERE, atlas)
    dst = os.path.join(OUT, atlas)
    os.makedirs(dst, exist_ok=True)
    names = sorted(f[:-4] for f in os.listdir(src) if f.endswith('.svg'))
    for n in names:
        subprocess.run(['rsvg-convert', '-o', os.path.join(dst, n + '.png'), os.path.join(src, n + '.svg')], check=True)
    lines = ['# Sprites of the %s atlas. border: [left, bottom, right, top] in pixels, for nine-slicing.' % atlas,
             'sprites:']
    for n in names:
        b = borders[atlas].get(n)
        lines.append('  %s: {border: [%s]}' % (n, ', '.join(str(v) for v in b)) if b else '  %s: {}' % n)
    with open(os.path.join(dst, 'sprites.yaml'), 'w') as fh:
        fh.write('\n'.join(lines) + '\n')
    print(atlas, len(names), 'sprites')
