"""Renders the MIDI files with FluidSynth and the General MIDI sound font, and cuts loops:
python3 render_music.py MIDIDIR WAVDIR

A loop is rendered twice through; the second pass is kept, sample-exact, so its start
already carries the ringing of its own end."""
import os
import subprocess
import sys
import wave

import numpy as np

SF2 = '/usr/share/sounds/sf2/FluidR3_GM.sf2'
SR = 44100


def main():
    mid_dir, wav_dir = sys.argv[1], sys.argv[2]
    os.makedirs(wav_dir, exist_ok=True)
    for f in sorted(os.listdir(mid_dir)):
        if not f.endswith('.mid'):
            continue
        name = f[:-4]
        seconds, loop = open(os.path.join(mid_dir, name + '.len')).read().split()
        seconds, loop = float(seconds), loop == '1'
        raw = os.path.join(wav_dir, name + '.raw.wav')
        subprocess.run(['fluidsynth', '-ni', '-q', '-g', '0.5', '-r', str(SR), '-R', '1', '-C', '1',
                        '-F', raw, SF2, os.path.join(mid_dir, f)], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with wave.open(raw) as w:
            x = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').reshape(-1, w.getnchannels())
        L = int(round(seconds * SR))
        if loop:
            y = x[L:2 * L]
        else:
            y = x.astype(float)
            level = np.abs(y).max(axis=1)
            last = np.nonzero(level > 30)[0]
            end = min(len(y), (last[-1] if len(last) else len(y)) + SR // 10)
            y = y[:end]
            k = min(len(y), SR // 3)
            y[-k:] *= np.linspace(1, 0, k)[:, None]
            y = y.astype('<i2')
        with wave.open(os.path.join(wav_dir, name + '.wav'), 'wb') as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(SR)
            w.writeframes(np.ascontiguousarray(y).tobytes())
        os.remove(raw)
        print(name, '%.1f s' % (len(y) / SR), flush=True)


main()
