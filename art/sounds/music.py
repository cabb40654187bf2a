"""Composes the game's music as standard MIDI files: python3 music.py OUTDIR

Each loop is written twice in a row; the renderer keeps the second pass, so that the reverb
and release of the end run into the start exactly as they will when the loop repeats."""
import os
import struct
import sys

PPQ = 480

# General MIDI programs (zero-based)
STRINGS, WARM_PAD, CELESTA, HARP, CELLO, PIZZ, FR_HORN, BRASS, TRUMPET, TIMPANI, TAIKO = 48, 89, 8, 46, 42, 45, 60, 61, 56, 47, 116
PICKED_BASS, SYNTH_STRINGS, FLUTE, TREMOLO, CHOIR, OBOE, PIANO, GLOCK = 34, 50, 73, 44, 52, 68, 0, 9

NOTE = {'C': 0, 'D': 2, 'E': 4, 'F': 5, 'G': 7, 'A': 9, 'B': 11}


def n(name):
    """'C4' -> 60, 'F#3' -> 54, 'Bb2' -> 46."""
    p = NOTE[name[0]]
    i = 1
    while name[i] in '#b':
        p += 1 if name[i] == '#' else -1
        i += 1
    return p + 12 * (int(name[i:]) + 1)


class Song:
    def __init__(self, bpm, beats_per_bar=4):
        self.bpm = bpm
        self.bpb = beats_per_bar
        self.tracks = []   # (channel, program, volume, pan, [(tick, note, vel, dur)])

    def track(self, channel, program, volume=100, pan=64, reverb=60):
        t = (channel, program, volume, pan, reverb, [])
        self.tracks.append(t)
        return t[5]

    def beats(self, b):
        return int(round(b * PPQ))


def note(ev, beat, pitch, dur, vel=80):
    ev.append((int(round(beat * PPQ)), pitch, vel, max(1, int(round(dur * PPQ)))))


def vlq(v):
    out = [v & 0x7F]
    v >>= 7
    while v:
        out.append(0x80 | (v & 0x7F))
        v >>= 7
    return bytes(reversed(out))


def write_midi(song, path, repeat=2, loop_beats=None, tail_beats=8):
    """Writes format-1 MIDI; the events of each track are repeated `repeat` times, a loop
    length apart, and a silent tail lets the last notes ring out."""
    chunks = []
    tempo = 60_000_000 // song.bpm
    meta = b'\x00\xff\x51\x03' + struct.pack('>I', tempo)[1:] + b'\x00\xff\x58\x04' + bytes([song.bpb, 2, 24, 8])
    end_tick = int((loop_beats * repeat + tail_beats) * PPQ)
    meta += vlq(end_tick) + b'\xff\x2f\x00'
    chunks.append(meta)
    for ch, prog, vol, pan, rev, ev in song.tracks:
        events = []
        for r in range(repeat):
            off = int(r * loop_beats * PPQ)
            for tick, pitch, vel, dur in ev:
                events.append((tick + off + dur, 0, bytes([0x80 | ch, pitch, 0])))
                events.append((tick + off, 1, bytes([0x90 | ch, pitch, vel])))
        events.sort(key=lambda e: (e[0], e[1]))
        data = bytearray()
        setup = [bytes([0xC0 | ch, prog]), bytes([0xB0 | ch, 7, vol]), bytes([0xB0 | ch, 10, pan]),
                 bytes([0xB0 | ch, 91, rev]), bytes([0xB0 | ch, 93, 20])]
        for s in setup:
            data += b'\x00' + s
        last = 0
        for tick, _, msg in events:
            data += vlq(tick - last) + msg
            last = tick
        data += vlq(max(0, end_tick - last)) + b'\xff\x2f\x00'
        chunks.append(bytes(data))
    with open(path, 'wb') as f:
        f.write(b'MThd' + struct.pack('>IHHH', 6, 1, len(chunks), PPQ))
        for c in chunks:
            f.write(b'MTrk' + struct.pack('>I', len(c)) + c)


def chord_notes(root, kind, octave=3):
    iv = {'m': [0, 3, 7], 'M': [0, 4, 7], 'm7': [0, 3, 7, 10], 'M7': [0, 4, 7, 11], 'sus2': [0, 2, 7],
          'sus4': [0, 5, 7], 'add9': [0, 4, 7, 14], 'dim': [0, 3, 6], '7': [0, 4, 7, 10]}[kind]
    base = n(root + str(octave))
    return [base + i for i in iv]


# ------------------------------------------------------------------ menu: calm and Arctic

def menu():
    """D dorian, 72 bpm, 24 bars: a celesta tune over string pads and harp, a cello answers."""
    s = Song(72)
    pad = s.track(0, STRINGS, 78, 50, 90)
    pad2 = s.track(1, WARM_PAD, 62, 78, 90)
    harp = s.track(2, HARP, 70, 40, 80)
    mel = s.track(3, CELESTA, 92, 70, 90)
    cello = s.track(4, CELLO, 72, 58, 70)
    flute = s.track(5, FLUTE, 70, 84, 90)
    prog = [('D', 'm7'), ('Bb', 'M7'), ('F', 'M'), ('C', 'sus2'), ('D', 'm7'), ('G', 'M'), ('Bb', 'M7'), ('A', 'sus4')]
    tune = [  # (beat in phrase, note, length) for 8 bars; played with variations
        (0, 'A5', 1.5), (1.5, 'F5', 0.5), (2, 'E5', 1), (3, 'D5', 1), (4, 'C5', 1.5), (5.5, 'D5', 0.5), (6, 'F5', 2),
        (8, 'A5', 1.5), (9.5, 'Bb5', 0.5), (10, 'A5', 1), (11, 'G5', 1), (12, 'E5', 3), (15, 'C5', 1),
        (16, 'D5', 1), (17, 'F5', 1), (18, 'A5', 1), (19, 'D6', 1), (20, 'C6', 1.5), (21.5, 'A5', 0.5), (22, 'G5', 2),
        (24, 'F5', 1), (25, 'G5', 1), (26, 'A5', 1), (27, 'F5', 1), (28, 'E5', 4)]
    for bar in range(24):
        root, kind = prog[bar % 8]
        b0 = bar * 4
        ch = chord_notes(root, kind, 3)
        for p in ch:
            note(pad, b0, p, 4, 58)
        note(pad2, b0, ch[0] + 12, 4, 50)
        note(pad2, b0, ch[-1] + 12, 4, 44)
        if bar % 2 == 0 and not 8 <= bar < 16:
            note(cello, b0, ch[0] - 12, 4, 66)
        # harp arpeggio in eighths, up and back down
        arp = [ch[0], ch[1], ch[2], ch[0] + 12, ch[2] + 12 if len(ch) > 3 else ch[1] + 12, ch[0] + 12, ch[2], ch[1]]
        for k, p in enumerate(arp):
            note(harp, b0 + k * 0.5, p + 12, 0.9, 56 + (8 if k == 0 else 0))
    # tune: bars 0-7 celesta, 8-15 flute an octave down with a varied ending, 16-23 celesta again, sparser
    for rep, (track, shift, vel) in enumerate(((mel, 0, 82), (flute, -12, 76), (mel, 0, 70))):
        for beat, name, L in tune:
            if rep == 2 and beat % 4 not in (0, 2):
                continue
            pitch = n(name) + shift
            if rep == 1 and beat >= 28:
                pitch = n('D5') + shift
            note(track, rep * 32 + beat, pitch, L * 0.95, vel)
    # cello countermelody in the middle section
    for beat, name, L in ((0, 'D3', 2), (2, 'F3', 2), (4, 'G3', 3), (7, 'A3', 1), (8, 'Bb3', 4), (12, 'A3', 4),
                          (16, 'F3', 2), (18, 'E3', 2), (20, 'D3', 4), (24, 'C3', 2), (26, 'E3', 2), (28, 'A2', 4)):
        note(cello, 32 + beat, n(name), L, 64)
    return s, 24 * 4


# ------------------------------------------------------------------ flight: driving

def drums(ev, b0, bars, pattern='drive', fill_last=True):
    KICK, SNARE, HAT, OPEN, CRASH, TOM1, TOM2, RIDE = 36, 38, 42, 46, 49, 48, 45, 51
    for bar in range(bars):
        b = b0 + bar * 4
        last = fill_last and bar == bars - 1
        if pattern == 'drive':
            for k in range(8):
                note(ev, b + k * 0.5, HAT, 0.25, 70 if k % 2 == 0 else 50)
            for k in (0, 1.5, 2.5):
                note(ev, b + k, KICK, 0.25, 100)
            if not last:
                note(ev, b + 1, SNARE, 0.25, 96)
                note(ev, b + 3, SNARE, 0.25, 100)
            else:
                for k in range(8):
                    note(ev, b + 2 + k * 0.25, SNARE if k < 4 else (TOM1 if k < 6 else TOM2), 0.2, 70 + k * 5)
                note(ev, b + 1, SNARE, 0.25, 96)
        elif pattern == 'battle':
            for k in range(16):
                note(ev, b + k * 0.25, HAT, 0.1, 60 if k % 4 == 0 else 40)
            for k in (0, 0.75, 2, 2.5):
                note(ev, b + k, KICK, 0.25, 110)
            note(ev, b + 1, SNARE, 0.25, 100)
            note(ev, b + 3, SNARE, 0.25, 104)
            if last:
                for k in range(4):
                    note(ev, b + 3 + k * 0.25, TOM1 if k < 2 else TOM2, 0.2, 90)
        if bar == 0:
            note(ev, b, CRASH, 1, 90)


def flight():
    """E minor, 120 bpm, 40 bars: picked bass and pizzicato ostinato, horns carry the tune."""
    s = Song(120)
    bass = s.track(0, PICKED_BASS, 96, 64, 20)
    pizz = s.track(1, PIZZ, 80, 44, 50)
    strings = s.track(2, STRINGS, 78, 84, 70)
    horn = s.track(3, FR_HORN, 100, 60, 60)
    lead = s.track(4, TRUMPET, 84, 70, 60)
    glock = s.track(5, GLOCK, 54, 90, 70)
    dr = s.track(9, 0, 100, 64, 30)
    prog = [('E', 'm'), ('C', 'M'), ('G', 'M'), ('D', 'M'), ('E', 'm'), ('C', 'M'), ('A', 'm'), ('B', 'M')]
    hook = [(0, 'E4', 1.5), (1.5, 'G4', 0.5), (2, 'B4', 1), (3, 'A4', 1), (4, 'G4', 1.5), (5.5, 'E4', 0.5), (6, 'D4', 2),
            (8, 'E4', 1.5), (9.5, 'G4', 0.5), (10, 'B4', 1), (11, 'D5', 1), (12, 'C5', 2), (14, 'B4', 2),
            (16, 'A4', 1), (17, 'B4', 1), (18, 'C5', 1.5), (19.5, 'B4', 0.5), (20, 'A4', 1), (21, 'G4', 1), (22, 'E4', 2),
            (24, 'F#4', 1), (25, 'G4', 1), (26, 'A4', 1), (27, 'B4', 1), (28, 'D#4', 2), (30, 'F#4', 2)]
    for bar in range(40):
        root, kind = prog[bar % 8]
        b0 = bar * 4
        ch = chord_notes(root, kind, 3)
        r = ch[0] - 12 if ch[0] - 12 >= n('E2') else ch[0]
        for k in range(8):   # driving eighths with an octave jump
            note(bass, b0 + k * 0.5, r + (12 if k in (3, 7) else 0), 0.4, 100 if k % 2 == 0 else 84)
        section = bar // 8   # 0 intro, 1 A, 2 B (strings), 3 A', 4 breakdown
        if section != 0 or bar >= 4:
            for k in range(8):
                note(pizz, b0 + k * 0.5, ch[k % 3] + 12, 0.3, 66)
        if section in (2, 3, 4):
            for p in ch:
                note(strings, b0, p + 12, 4, 58 if section != 4 else 48)
        if section != 4 or bar % 8 < 4:
            drums(dr, b0, 1, 'drive', fill_last=(bar % 8 == 7))
        else:
            note(dr, b0, 36, 0.25, 90)
            note(dr, b0 + 2, 36, 0.25, 90)
            for k in range(4):
                note(dr, b0 + k, 51, 0.25, 60)
    for beat, name, L in hook:
        note(horn, 32 + beat, n(name), L * 0.95, 96)
        note(horn, 96 + beat, n(name), L * 0.95, 100)
        note(lead, 96 + beat, n(name) + 12, L * 0.9, 72)
    # B section: a soaring string line, answered by the glockenspiel
    for beat, name, L in ((0, 'B4', 4), (4, 'C5', 4), (8, 'D5', 4), (12, 'A4', 4), (16, 'B4', 3), (19, 'E5', 1),
                          (20, 'C5', 4), (24, 'A4', 4), (28, 'B4', 4)):
        note(strings, 64 + beat, n(name) + 12, L, 84)
        note(glock, 64 + beat + 2, n(name) + 24, 0.5, 60)
    # breakdown: horn holds long notes
    for beat, name, L in ((0, 'E4', 8), (8, 'G4', 8), (16, 'A4', 8), (24, 'B4', 8)):
        note(horn, 128 + beat, n(name), L, 70)
    return s, 40 * 4


# ------------------------------------------------------------------ battle: tense

def battle():
    """C minor with a flat second, 140 bpm, 48 bars: taiko and low-string ostinato, brass stabs."""
    s = Song(140)
    low = s.track(0, STRINGS, 104, 56, 40)
    trem = s.track(1, TREMOLO, 78, 80, 60)
    brass = s.track(2, BRASS, 100, 64, 50)
    horn = s.track(3, FR_HORN, 96, 44, 60)
    timp = s.track(4, TIMPANI, 100, 64, 50)
    taiko = s.track(5, TAIKO, 110, 64, 40)
    choir = s.track(6, CHOIR, 70, 70, 90)
    dr = s.track(9, 0, 90, 64, 30)
    roots = ['C', 'C', 'Ab', 'Ab', 'Bb', 'Bb', 'G', 'Db']
    ost = [0, 0, 12, 0, 3, 0, 7, 0, 0, 0, 12, 0, 3, 7, 6, 7]   # sixteenths, relative to the root
    for bar in range(48):
        root = roots[bar % 8]
        r = n(root + '2')
        if r > n('E2'):
            r -= 12
        b0 = bar * 4
        sec = bar // 8   # 0 build, 1 main, 2 main + brass, 3 bridge, 4 climax, 5 main
        for k, iv in enumerate(ost):
            note(low, b0 + k * 0.25, r + 12 + iv, 0.22, 96 if k % 4 == 0 else 76)
        if sec >= 1:
            note(taiko, b0, 50, 0.5, 110)
            note(taiko, b0 + 1.5, 50, 0.5, 90)
            note(taiko, b0 + 2, 50, 0.5, 104)
            note(timp, b0, r + 12, 1, 90)
        if sec in (1, 2, 4, 5):
            drums(dr, b0, 1, 'battle', fill_last=(bar % 8 == 7))
        kind = 'm' if root in ('C', 'G') else 'M'
        if root == 'G':
            kind = 'M'
        ch = chord_notes(root, kind, 4)
        if sec in (0, 3):
            for p in ch:
                note(trem, b0, p, 4, 64)
        if sec in (2, 4, 5):   # brass stabs on the off-beats
            for at in (0, 1.5, 3):
                for p in ch:
                    note(brass, b0 + at, p, 0.4, 104)
        if sec in (3, 4):
            for p in ch[:2]:
                note(choir, b0, p + 12, 4, 60)
    theme = [(0, 'C5', 1), (1, 'Eb5', 1), (2, 'G5', 1.5), (3.5, 'F5', 0.5), (4, 'Eb5', 1), (5, 'D5', 1), (6, 'Db5', 2),
             (8, 'C5', 1), (9, 'Eb5', 1), (10, 'Ab5', 2), (12, 'G5', 3), (15, 'F5', 1),
             (16, 'Eb5', 1), (17, 'F5', 1), (18, 'G5', 1), (19, 'Bb5', 1), (20, 'Ab5', 2), (22, 'G5', 2),
             (24, 'F5', 1), (25, 'Eb5', 1), (26, 'D5', 2), (28, 'B4', 2), (30, 'D5', 2)]
    for start, track, shift, vel in ((32, horn, -12, 100), (64, horn, -12, 104), (128, brass, 0, 100), (160, horn, -12, 100)):
        for beat, name, L in theme:
            note(track, start + beat, n(name) + shift, L * 0.92, vel)
    for beat, name, L in ((0, 'Ab4', 8), (8, 'Bb4', 8), (16, 'G4', 8), (24, 'B4', 8)):
        note(horn, 96 + beat, n(name), L, 84)
    return s, 48 * 4


# ------------------------------------------------------------------ stings

def win_sting():
    s = Song(100)
    brass = s.track(0, BRASS, 110, 64, 60)
    tr = s.track(1, TRUMPET, 100, 70, 60)
    strings = s.track(2, STRINGS, 90, 50, 80)
    timp = s.track(3, TIMPANI, 110, 64, 60)
    glock = s.track(4, GLOCK, 70, 80, 80)
    for beat, p, L in ((0, 'G4', 0.5), (0.5, 'C5', 0.5), (1, 'E5', 0.5), (1.5, 'G5', 1.5), (3, 'E5', 0.5), (3.5, 'G5', 0.5)):
        note(tr, beat, n(p), L, 104)
    note(tr, 4, n('C6'), 4, 110)
    for p in ('C4', 'E4', 'G4'):
        note(brass, 4, n(p), 4, 104)
        note(strings, 4, n(p) - 12, 4.5, 90)
    for p in ('F3', 'A3', 'C4'):
        note(brass, 2, n(p), 2, 90)
    for k in range(8):
        note(timp, 2 + k * 0.25, n('C3'), 0.2, 70 + k * 6)
    note(timp, 4, n('C3'), 2, 120)
    for k, p in enumerate(('C6', 'E6', 'G6', 'C7')):
        note(glock, 4 + k * 0.25, n(p), 1, 80)
    return s, 8


def lose_sting():
    s = Song(66)
    strings = s.track(0, STRINGS, 96, 64, 90)
    horn = s.track(1, FR_HORN, 96, 50, 80)
    cello = s.track(2, CELLO, 90, 70, 80)
    timp = s.track(3, TIMPANI, 96, 64, 60)
    for beat, p, L in ((0, 'G4', 1), (1, 'F4', 1), (2, 'Eb4', 1), (3, 'D4', 3)):
        note(horn, beat, n(p), L, 92)
    for beat, chord in ((0, ('C4', 'Eb4', 'G4')), (2, ('Ab3', 'C4', 'Eb4')), (3, ('G3', 'B3', 'D4'))):
        for p in chord:
            note(strings, beat, n(p), 1 if beat < 3 else 3.5, 70)
    note(cello, 0, n('C3'), 2, 84)
    note(cello, 2, n('Ab2'), 1, 84)
    note(cello, 3, n('G2'), 3.5, 90)
    note(timp, 3, n('G2'), 2, 100)
    return s, 7


PIECES = {'menu_loop': menu, 'flight_loop': flight, 'battle_loop': battle, 'win_sting': win_sting,
          'lose_sting': lose_sting}


def main():
    out = sys.argv[1]
    os.makedirs(out, exist_ok=True)
    for name, fn in PIECES.items():
        song, beats = fn()
        loop = name.endswith('_loop')
        write_midi(song, os.path.join(out, name + '.mid'), repeat=2 if loop else 1, loop_beats=beats,
                   tail_beats=8 if loop else 6)
        seconds = beats * 60.0 / song.bpm
        with open(os.path.join(out, name + '.len'), 'w') as f:
            f.write('%.6f %d\n' % (seconds, 1 if loop else 0))
        print(name, '%.1f s' % seconds)


main()
