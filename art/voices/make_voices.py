"""Makes the radio voice clips from the text database: python3 make_voices.py [database.yaml]

Every non-empty VoiceEnglish entry other than "#N/A" names a voice-over, spoken from the English
line of the same index. Lines written straight into a scene (`textToDisplay` with `voiceOverToText`)
(scenes and templates) are spoken the same way. A voice-over is an audio item of content/data/audio/items.yaml; its clip
is the item's file under content/sounds, or voice/<snake_case name> for an item not listed yet,
which is then added to the items (at the end of their list, in the cut-scene category).
The speaker comes from the entry's Category, or from the name's prefix; each speaker has a
synthetic voice, a pitch and a radio character.
A clip whose line, speaker and processing have not changed since the last run is skipped
(hashes.txt keeps what each clip was made from)."""
import glob
import hashlib
import os
import re
import subprocess
import sys
import tempfile
import wave

import numpy as np
import yaml

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, '..', '..'))
SOUNDS = os.path.join(ROOT, 'content', 'sounds')
OUT = os.path.join(SOUNDS, 'voice')
ITEMS = os.path.join(ROOT, 'content', 'data', 'audio', 'items.yaml')
AUTHORED = [os.path.join(ROOT, 'content', 'scenes'), os.path.join(ROOT, 'content', 'templates')]
HASHES = os.path.join(HERE, 'hashes.txt')
SR = 44100
RECIPE = 'radio-v1'   # change to remake every clip after a change of processing

# speaker: flite voice, pitch shift in cents, speed (tempo factor), drive of the saturation
SPEAKERS = {
    'dispatcher': ('slt', -100, 1.0, 5),
    'captain': ('awb', -250, 0.95, 6),
    'pirates': ('rms', -400, 1.05, 12),
    'pilot': ('kal', 150, 1.0, 5),
    'instructor': ('kal16', -300, 0.95, 4),
}
PREFIXES = [('captain', 'captain'), ('cpt', 'captain'), ('pirate', 'pirates'), ('pilot', 'pilot'),
            ('kestle', 'pilot'), ('dispatch', 'dispatcher'), ('instructor', 'instructor')]


def speaker_of(row, clip):
    cat = str(row.get('Category', '')).lower().replace('radio', 'dispatcher')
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


def clip_files():
    """Audio item name -> clip path under content/sounds (without .ogg)."""
    if not os.path.exists(ITEMS):
        return {}
    items = yaml.safe_load(open(ITEMS, encoding='utf-8')).get('items') or []
    return {i['name']: i['clip'] for i in items if isinstance(i, dict) and 'name' in i and 'clip' in i}


def add_items(names, files):
    """Appends an audio item for each voice-over that has none, so that the game can play it."""
    new = [n for n in names if n not in files]
    if not new:
        return
    text = open(ITEMS, encoding='utf-8').read()
    if not text.endswith('\n'):
        text += '\n'
    for name in new:
        text += '  - {name: %s, clip: %s, category: CutSceneAudio}\n' % (name, clip_of(name, files))
    open(ITEMS, 'w', encoding='utf-8').write(text)
    print('voices: %d audio items added' % len(new))


def clip_of(name, files):
    if name in files:
        return files[name]
    if '/' in name:
        return name
    snake = re.sub(r'(?<=[a-z])(?=[A-Z0-9])|(?<=[0-9])(?=[A-Za-z])', '_', name).lower()
    return 'voice/' + re.sub(r'_+', '_', snake)


def scene_lines(node):
    """Every (lines, voice-overs) pair written inline in a scene."""
    if isinstance(node, dict):
        if 'voiceOverToText' in node and 'textToDisplay' in node:
            yield {'English': node['textToDisplay'], 'VoiceEnglish': node['voiceOverToText']}
        for v in node.values():
            yield from scene_lines(v)
    elif isinstance(node, list):
        for v in node:
            yield from scene_lines(v)


def all_rows(db):
    rows = list(yaml.safe_load(open(db, encoding='utf-8')).get('dataArray') or [])
    paths = [p for d in AUTHORED for p in sorted(glob.glob(os.path.join(d, '**', '*.yaml'), recursive=True))]
    for path in paths:
        try:
            rows += list(scene_lines(yaml.safe_load(open(path, encoding='utf-8'))))
        except yaml.YAMLError as e:
            print('voices: skipping %s: %s' % (os.path.relpath(path, ROOT), e), file=sys.stderr)
    return rows


def load_hashes():
    h = {}
    if os.path.exists(HASHES):
        for line in open(HASHES):
            if line.strip():
                name, digest = line.split()
                h[name] = digest
    return h


def main():
    db = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, 'content', 'data', 'TextDatabase.yaml')
    if not os.path.exists(db):
        db = os.path.join(HERE, 'sample.yaml')
    rows = all_rows(db)
    files = clip_files()
    hashes = load_hashes()
    os.makedirs(OUT, exist_ok=True)
    sys.path.insert(0, os.path.join(HERE, '..', 'sounds'))
    made = skipped = 0
    spoken = []
    for row in rows:
        lines = row.get('English') or []
        clips = row.get('VoiceEnglish') or []
        if isinstance(lines, str):
            lines = [lines]
        if isinstance(clips, str):
            clips = [clips]
        for i, clip in enumerate(clips):
            name = (clip or '').strip()
            if not name or name == '#N/A' or i >= len(lines):
                continue
            spoken.append(name)
            clip = clip_of(name, files)
            text = str(lines[i]).replace('\\n', ' ')
            who = speaker_of(row, os.path.basename(clip))
            digest = hashlib.sha1(('%s|%s|%s|%s' % (RECIPE, who, SPEAKERS[who], text)).encode()).hexdigest()[:16]
            dst = os.path.join(SOUNDS, clip + '.ogg')
            os.makedirs(os.path.dirname(dst), exist_ok=True)
            key = clip[len('voice/'):] if clip.startswith('voice/') else clip
            if hashes.get(key) == digest and os.path.exists(dst):
                skipped += 1
                continue
            with tempfile.TemporaryDirectory() as tmp:
                raw = os.path.join(tmp, 'raw.wav')
                subprocess.run(['flite', '-voice', SPEAKERS[who][0], '-t', text, '-o', raw], check=True)
                y = process(raw, who, int(digest[:6], 16))
                from level import encode_checked, level  # noqa: E402  (the shared loudness rules)
                y = level(y[:, None], SR, 'voice', False)
                encode_checked(y, SR, dst, '4', os.path.join(tmp, 'lev.wav'))
            hashes[key] = digest
            made += 1
            print('%-28s %-10s %s' % (clip, who, text))
    add_items(list(dict.fromkeys(spoken)), files)
    with open(HASHES, 'w') as f:
        for name in sorted(hashes):
            f.write('%s %s\n' % (name, hashes[name]))
    print('voices: %d made, %d unchanged' % (made, skipped))


main()
