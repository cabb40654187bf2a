"""The dusk sky cube map that skies and shiny hulls share: six square faces side by side
(+x, -x, +y, -y, +z, -z), a warm horizon under a deep blue zenith and a darker sea below.
python3 make_sky_cube.py  ->  content/textures/sky/dusk_cube.png"""
import math
import os
import struct
import zlib

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'content', 'textures', 'sky')
FACE = 32
ZENITH = (0.16, 0.27, 0.50)
HORIZON = (0.98, 0.70, 0.45)
SEA = (0.07, 0.15, 0.22)
SUN = (math.cos(math.radians(20)) * math.cos(math.radians(250)), math.sin(math.radians(20)),
       math.cos(math.radians(20)) * math.sin(math.radians(250)))


def direction(face, u, v):
    """The view direction through a face's texel, u and v in -1..1 (v down)."""
    return [(1, -v, -u), (-1, -v, u), (u, 1, v), (u, -1, -v), (u, -v, 1), (-u, -v, -1)][face]


def colour(d):
    n = math.sqrt(sum(c * c for c in d))
    x, y, z = (c / n for c in d)
    if y >= 0:
        t = y ** 0.6
        base = [h + (zz - h) * t for h, zz in zip(HORIZON, ZENITH)]
    else:
        t = min(1.0, -y * 4)
        base = [h * 0.5 + (s - h * 0.5) * t for h, s in zip(HORIZON, SEA)]
    glow = max(0.0, x * SUN[0] + y * SUN[1] + z * SUN[2]) ** 24
    return [min(1.0, b + glow * 0.6) for b in base]


def main():
    os.makedirs(OUT, exist_ok=True)
    width, height = FACE * 6, FACE
    rows = []
    for j in range(height):
        row = bytearray(b'\x00')
        for face in range(6):
            for i in range(FACE):
                u = (i + 0.5) / FACE * 2 - 1
                v = (j + 0.5) / FACE * 2 - 1
                row += bytes(round(c * 255) for c in colour(direction(face, u, v)))
        rows.append(bytes(row))

    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xFFFFFFFF)

    with open(os.path.join(OUT, 'dusk_cube.png'), 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', width, height, 8, 2, 0, 0, 0))
                + chunk(b'IDAT', zlib.compress(b''.join(rows), 9)) + chunk(b'IEND', b''))


if __name__ == '__main__':
    main()
