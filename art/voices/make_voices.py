"""Makes the radio voice clips from the text database: python3 make_voices.py [database.yaml]

Every non-empty VoiceEnglish entry other than "#N/A" names a clip content/sounds/voice/<name>.ogg,
spoken from the English line of the same index. The speaker comes from the entry's Category, or
from the clip name's prefix; each speaker has a synthetic voice, a pitch and a radio character.
A clip whose line, speaker and processing have not changed since the last run is skipped
(hashes.txt keeps what each clip was made from)."""
import hashlib
import os
import subprocess
import sys
import tempfile
import wave

import numpy as np
import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))
OUT = os.path.join(ROOT, 'content', 'sounds', 'voice')
HASHES = os.path.join(HERE, 'hashes.txt')
SR = 44100
RECIPE = 'radio-v1'   # change to remake every clip after a change of processing

# speaker: flite voice, pitch shift in cents, speed (tempo factor), drive of the saturation
SPEAKERS = {
    'dispatcher': ('slt', -100, 1.0, 5),
    'captain': ('awb', -250, 0.95, 6),
    'pirates': ('rms', -400, 1.05, 12),
    'pilot': ('kal', 150, 1.0, 5),
}
PREFIXES = [('captain', 'captain'), ('cpt', 'captain'), ('pirate', 'pirates'), ('pilot', 'pilot'),
            ('kestle', 'pilot'), ('dispatch', 'dispatcher')]


def speaker_of(row, clip):
    cat = str(row.get('Category', '')).lower()
    for key in SPEAKERS:
        if cat.startswith(key.rstrip('s')):
            return key
    low = clip.lower()
    for prefix, who in PREFIXES:
        if low.startswith(prefix):
            return who
    return 'dispatcher'


def squelch(n_ms, seed):
    r = np.random.default_rng(seed)
    n = int(SR * n_ms / 1000)
    t = np.arange(n) / SR
    click = r.standard_normal(n) * np.exp(-t / 0.012) * 0.5
    k = int(0.003 * SR)
    click[:k] += np.sin(np.linspace(0, np.pi, k)) * 0.7   # the key-up thump, rounded so it does not overshoot
    return click


def process(raw, who, seed):
    """Radio character: resample, pitch, band-limit to 300-3400 Hz, saturate, squelch at both ends."""
    voice, cents, tempo, drive = SPEAKERS[who]
    with tempfile.TemporaryDirectory() as tmp:
        mid = os.path.join(tmp, 'mid.wav')
        subprocess.run(['sox', raw, '-r', str(SR), '-c', '1', mid, 'pitch', str(cents), 'tempo', '-s', str(tempo),
                        'sinc', '300-3400', 'overdrive', str(drive), '10', 'sinc', '280-3600', 'norm', '-3'],
                       check=True, stderr=subprocess.DEVNULL)
        with wave.open(mid) as w:
            x = np.frombuffer(w.readframes(w.getnframes()), dtype='<i2').astype(float) / 32768
    r = np.random.default_rng(seed)
    hiss = r.standard_normal(len(x)) * 0.01
    # keep the hiss inside the radio band too
    f = np.fft.rfftfreq(len(hiss), 1 / SR)
    spec = np.fft.rfft(hiss)
    spec[(f < 300) | (f > 3400)] = 0
    hiss = np.fft.irfft(spec, len(hiss))
    pre, post = squelch(60, seed), squelch(90, seed + 1)
    gap = np.zeros(int(0.04 * SR))
    return np.concatenate([pre, gap, x + hiss, gap, post])


def load_hashes():
    h = {}
    if os.path.exists(HASHES):
        for line in open(HASHES):
            if line.strip():
                name, digest = line.split()
                h[name] = digest
    return h


def main():
    db = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'content', 'text', 'TextDatabase.yaml')
    if not os.path.exists(db):
        db = os.path.join(HERE, 'sample.yaml')
    rows = yaml.safe_load(open(db, encoding='utf-8'))['dataArray'] or []
    hashes = load_hashes()
    os.makedirs(OUT, exist_ok=True)
    sys.path.insert(0, os.path.join(HERE, '..', 'sounds'))
    made = skipped = 0
    for row in rows:
        lines = row.get('English') or []
        clips = row.get('VoiceEnglish') or []
        if isinstance(lines, str):
            lines = [lines]
        if isinstance(clips, str):
            clips = [clips]
        for i, clip in enumerate(clips):
            clip = (clip or '').strip()
            if not clip or clip == '#N/A' or i >= len(lines):
                continue
            text = str(lines[i]).replace('\\n', ' ')
            who = speaker_of(row, clip)
            digest = hashlib.sha1(('%s|%s|%s|%s' % (RECIPE, who, SPEAKERS[who], text)).encode()).hexdigest()[:16]
            dst = os.path.join(OUT, clip + '.ogg')
            if hashes.get(clip) == digest and os.path.exists(dst):
                skipped += 1
                continue
            with tempfile.TemporaryDirectory() as tmp:
                raw = os.path.join(tmp, 'raw.wav')
                subprocess.run(['flite', '-voice', SPEAKERS[who][0], '-t', text, '-o', raw], check=True)
                y = process(raw, who, int(digest[:6], 16))
                from level import encode_checked, level  # noqa: E402  (the shared loudness rules)
                y = level(y[:, None], SR, 'voice', False)
                encode_checked(y, SR, dst, '4', os.path.join(tmp, 'lev.wav'))
            hashes[clip] = digest
            made += 1
            print('%-28s %-10s %s' % (clip, who, text))
    with open(HASHES, 'w') as f:
        for name in sorted(hashes):
            f.write('%s %s\n' % (name, hashes[name]))
    print('voices: %d made, %d unchanged' % (made, skipped))


main()
