"""Measures every clip under content/sounds with sox: peak, RMS and, for loops, the step at
the seam (the jump from the last sample to the first, against the clip's typical step).
Prints a table and the RMS spread of each category; exits non-zero on a fault."""
import os
import subprocess
import sys

import numpy as np

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..', 'content', 'sounds'))


def stats(path):
    out = subprocess.run(['sox', path, '-n', 'stats'], capture_output=True, text=True).stderr
    d = {}
    import re
    for line in out.splitlines():
        m = re.match(r'^([A-Za-z][A-Za-z .()/-]*?)\s+(-?[0-9.]+|-inf)(\s|$)', line)
        if m:
            d[m.group(1).strip()] = float(m.group(2)) if m.group(2) != '-inf' else -99.0
    return d


def seam(path):
    raw = subprocess.run(['sox', path, '-t', 'raw', '-e', 'float', '-b', '32', '-'], capture_output=True).stdout
    ch = int(subprocess.run(['soxi', '-c', path], capture_output=True, text=True).stdout)
    x = np.frombuffer(raw, dtype='<f4').reshape(-1, ch)
    typical = np.max(np.abs(np.diff(x, axis=0)))
    step = np.max(np.abs(x[0] - x[-1]))
    return step / max(typical, 1e-9)


def main():
    faults = 0
    cats = {}
    for cat in sorted(os.listdir(ROOT)):
        for f in sorted(os.listdir(os.path.join(ROOT, cat))):
            p = os.path.join(ROOT, cat, f)
            s = stats(p)
            pk, rms = s.get('Pk lev dB', 0), s.get('RMS lev dB', -99)
            line = '%-10s %-28s peak %6.2f dB  rms %6.1f dB' % (cat, f, pk, rms)
            if f.endswith('_loop.ogg'):
                r = seam(p)
                line += '  seam step %.2f of the largest step inside' % r
                if r > 1.0:
                    line += '  SEAM'
                    faults += 1
            if pk > -1.0:
                line += '  PEAK'
                faults += 1
            cats.setdefault(cat, []).append(rms)
            print(line)
    for cat, v in cats.items():
        spread = max(v) - min(v)
        print('%-10s %2d clips, RMS %.1f to %.1f dB (spread %.1f dB)%s' % (
            cat, len(v), min(v), max(v), spread, '  SPREAD' if spread > 3.5 else ''))
        faults += spread > 3.5
    sys.exit(1 if faults else 0)


main()
