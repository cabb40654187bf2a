"""Levels WAV clips to an even loudness per category, keeps every peak under -1 dBFS and
encodes them as Ogg Vorbis: python3 level.py WAVDIR OUTDIR [names...]

Loudness is the RMS of the whole clip. Peaks are held by a look-ahead limiter, and the
encoded file is decoded again and checked, since the encoder can overshoot a little."""
import os
import subprocess
import sys
import wave
import zlib

import numpy as np

TARGET_RMS_DB = {'sfx': -19.0, 'ui': -23.0, 'ambience': -22.0, 'music': -18.0, 'voice': -16.0}
CEILING = 10 ** (-1.6 / 20)


def read(path):
    with wave.open(path) as w:
        ch, sr, n = w.getnchannels(), w.getframerate(), w.getnframes()
        x = np.frombuffer(w.readframes(n), dtype='<i2').astype(float) / 32768
    return x.reshape(-1, ch), sr


def write(path, x, sr):
    data = np.clip(np.round(x * 32767), -32768, 32767).astype('<i2')
    with wave.open(path, 'wb') as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(sr)
        w.writeframes(data.tobytes())


def rms_db(x):
    return 20 * np.log10(np.sqrt(np.mean(x ** 2)) + 1e-12)


def limit(x, sr, ceiling, loop):
    """Gain that never lets a peak pass the ceiling: the minimum of the needed gain over
    5 ms either side, smoothed. A loop is treated as circular so its seam stays clean."""
    peak = np.max(np.abs(x), axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(peak, 1e-9))
    k = int(0.005 * sr)
    pad = (lambda a: np.concatenate([a[-k:], a, a[:k]])) if loop else (lambda a: np.pad(a, k, mode='edge'))
    p = pad(need)
    from numpy.lib.stride_tricks import sliding_window_view
    g = sliding_window_view(p, 2 * k + 1).min(axis=1)
    p = pad(g)
    g = np.convolve(p, np.ones(2 * k + 1) / (2 * k + 1), mode='valid')
    return x * np.minimum(g, need)[:, None]


def quiet_start(x):
    """Turns a loop round so that it starts where it is nearly still: the encoder smears the
    first and last samples a little, and there that smear cannot be heard as a step."""
    a = np.abs(x).sum(axis=1) + np.abs(x - np.roll(x, 1, axis=0)).sum(axis=1) * 4
    return np.roll(x, -int(np.argmin(a)), axis=0)


def level(x, sr, category, loop):
    target = TARGET_RMS_DB[category]
    if loop and category != 'music':
        x = quiet_start(x)
    for _ in range(12):
        x = x * 10 ** ((target - rms_db(x)) / 20)
        x = limit(x, sr, CEILING, loop)
    return x


def decoded_peak_db(path):
    out = subprocess.run(['sox', path, '-n', 'stats'], capture_output=True, text=True).stderr
    for line in out.splitlines():
        if line.startswith('Pk lev dB'):
            return float(line.split()[3])   # the overall column, over all channels
    return 0.0


def encode_checked(x, sr, dst, quality, tmp):
    """Encodes, decodes again and, while the peak overshoots -1 dBFS, lowers the gain a little."""
    for _ in range(6):
        write(tmp, x, sr)
        # a serial number from the name keeps the files identical from one run to the next
        serial = str(zlib.crc32(os.path.basename(dst).encode()) & 0x7FFFFFFF)
        subprocess.run(['oggenc', '-Q', '-q', quality, '-s', serial, '-o', dst, tmp], check=True)
        pk = decoded_peak_db(dst)
        if pk <= -1.05:
            break
        x = x * 10 ** ((-1.3 - pk) / 20)
    os.remove(tmp)
    return x


def main():
    wav_dir, out_dir = sys.argv[1], sys.argv[2]
    only = sys.argv[3:]
    for root, _, files in os.walk(wav_dir):
        for f in sorted(files):
            if not f.endswith('.wav'):
                continue
            rel = os.path.relpath(os.path.join(root, f), wav_dir)[:-4]
            if only and not any(o in rel for o in only):
                continue
            category = rel.split(os.sep)[0]
            x, sr = read(os.path.join(root, f))
            x = level(x, sr, category, rel.endswith('_loop'))
            tmp = os.path.join(root, f[:-4] + '.lev.wav')
            dst = os.path.join(out_dir, rel + '.ogg')
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            q = '3' if category in ('music', 'ambience') else '4'
            x = encode_checked(x, sr, dst, q, tmp)
            print('%-36s %6.1f dB RMS' % (rel, rms_db(x)), flush=True)


if __name__ == "__main__":
    main()
