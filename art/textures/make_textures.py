"""Particle, foam, wake and noise textures, white with alpha (or grey) so the game tints them.
python3 make_textures.py  ->  content/textures/<name>.png"""
import os
import struct
import zlib

import numpy as np

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'textures')
rng = np.random.default_rng(3)


def png(path, img):
    """img: HxW (grey) or HxWx2 (grey + alpha), floats 0..1."""
    a = np.clip(np.round(img * 255), 0, 255).astype(np.uint8)
    h, w = a.shape[:2]
    ctype = 0 if a.ndim == 2 else 4
    rows = a.reshape(h, -1)
    raw = b''.join(b'\x00' + r.tobytes() for r in rows)

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xFFFFFFFF)

    with open(path, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, ctype, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def grid(n):
    y, x = np.mgrid[0:n, 0:n] / (n - 1) * 2 - 1
    return x, y, np.hypot(x, y)


def tile_noise(n, octaves=5, base=4):
    """Seamless value noise by summing random fields of whole-number frequencies."""
    out = np.zeros((n, n))
    amp = 1.0
    for o in range(octaves):
        f = base * 2 ** o
        spec = np.zeros((n, n), complex)
        k = rng.standard_normal((2 * f + 1, 2 * f + 1)) + 1j * rng.standard_normal((2 * f + 1, 2 * f + 1))
        for i in range(-f, f + 1):
            for j in range(-f, f + 1):
                if f / 2 <= np.hypot(i, j) <= f:
                    spec[i % n, j % n] = k[i + f, j + f]
        layer = np.real(np.fft.ifft2(spec))
        out += amp * layer / (np.abs(layer).max() + 1e-9)
        amp *= 0.55
    out -= out.min()
    return out / out.max()


def la(alpha):
    return np.stack([np.ones_like(alpha), np.clip(alpha, 0, 1)], axis=-1)


def main():
    os.makedirs(OUT, exist_ok=True)
    n = 128
    x, y, r = grid(n)
    nz = tile_noise(n, 4, 3)
    soft = np.clip(1 - r, 0, 1) ** 1.6
    png(os.path.join(OUT, 'smoke.png'), la(soft * (0.45 + 0.75 * nz) * np.clip(1.2 - r, 0, 1)))
    png(os.path.join(OUT, 'flash.png'), la(np.clip(1 - r, 0, 1) ** 3 + 0.6 * np.clip(1 - r * 3, 0, 1)))
    ang = np.arctan2(y, x)
    rays = np.clip(1 - r, 0, 1) ** 2 * (0.5 + 0.5 * np.cos(ang * 6) ** 8)
    png(os.path.join(OUT, 'spark.png'), la(np.clip(rays + np.clip(1 - r * 4, 0, 1), 0, 1)))
    drops = np.zeros((n, n))
    for _ in range(40):
        cx, cy, rr = rng.uniform(-0.8, 0.8), rng.uniform(-0.9, 0.6), rng.uniform(0.03, 0.12)
        drops = np.maximum(drops, np.clip(1 - np.hypot(x - cx, y - cy) / rr, 0, 1))
    png(os.path.join(OUT, 'splash.png'), la(np.clip(drops * 1.5, 0, 1) * np.clip(1.1 - r, 0, 1)))
    m = 256
    fz = tile_noise(m, 5, 4)
    cells = np.clip((fz - 0.45) * 4, 0, 1)
    png(os.path.join(OUT, 'foam.png'), la(cells))
    png(os.path.join(OUT, 'noise.png'), tile_noise(m, 6, 2))
    xx, yy, _ = grid(n)
    wake = np.exp(-(xx * 3) ** 2) * (0.6 + 0.4 * tile_noise(n, 4, 4))
    wake += 0.8 * np.exp(-((np.abs(xx) - 0.6) * 10) ** 2) * tile_noise(n, 3, 6)
    png(os.path.join(OUT, 'wake.png'), la(np.clip(wake, 0, 1)))
    chip = np.zeros((64, 64))
    gx, gy, gr = grid(64)
    poly = (np.abs(gx) + np.abs(gy * 1.4) < 0.8) & (gx + gy > -0.7)
    chip[poly] = 1
    png(os.path.join(OUT, 'debris.png'), la(chip))
    flake = np.clip(1 - gr * 1.6, 0, 1) ** 1.5
    png(os.path.join(OUT, 'snow.png'), la(flake))
    streak = np.exp(-(gx * 12) ** 2) * np.clip(1 - np.abs(gy), 0, 1)
    png(os.path.join(OUT, 'rain.png'), la(streak))
    # the soft shadow under aircraft, the spray ring under a low rotor, a glow halo for lamps and sun
    sx, sy, sr = grid(128)
    png(os.path.join(OUT, 'shadow.png'), la(np.clip(1 - sr, 0, 1) ** 1.8 * 0.85))
    ringn = tile_noise(128, 4, 6)
    ring = np.exp(-((sr - 0.72) / 0.12) ** 2) * (0.35 + 0.9 * ringn) + np.exp(-((sr - 0.5) / 0.25) ** 2) * 0.25
    png(os.path.join(OUT, 'spray_ring.png'), la(np.clip(ring, 0, 1) * (sr < 1)))
    png(os.path.join(OUT, 'halo.png'), la(np.clip(1 - sr, 0, 1) ** 2.5 + 0.5 * np.exp(-(sr / 0.08) ** 2)))
    cz = tile_noise(256, 6, 2)
    cx_, cy_, cr_ = grid(256)
    cloud = np.clip((cz - 0.35) * 2.2, 0, 1) * np.clip(1 - cr_, 0, 1) ** 0.7
    png(os.path.join(OUT, 'cloud.png'), la(cloud))
    print('textures written')


main()
