"""Synthesises the game's sound effects, interface sounds and ambience with numpy and writes
them as 16-bit WAV files to a work folder; finish.sh levels and encodes them.

python3 art/sounds/sfx.py WORKDIR"""
import math
import os
import sys
import wave

import numpy as np

SR = 44100
rng = np.random.default_rng(7)


def t_of(sec):
    return np.arange(int(sec * SR)) / SR


def noise(sec):
    return rng.standard_normal(int(sec * SR))


def lowpass(x, cutoff):
    """One-pole low pass; cutoff in Hz (scalar or per-sample array)."""
    c = np.broadcast_to(np.asarray(cutoff, dtype=float), x.shape)
    a = 1.0 - np.exp(-2 * np.pi * c / SR)
    y = np.empty_like(x)
    acc = 0.0
    for i in range(len(x)):
        acc += a[i] * (x[i] - acc)
        y[i] = acc
    return y


def lp_fast(x, cutoff, passes=2):
    """Fixed-cutoff low pass by FFT (brick wall with a soft edge), fast for long clips."""
    n = len(x)
    f = np.fft.rfftfreq(n, 1 / SR)
    h = 1.0 / (1.0 + (f / cutoff) ** (2 * passes))
    return np.fft.irfft(np.fft.rfft(x) * h, n)


def bandpass(x, lo, hi):
    n = len(x)
    f = np.fft.rfftfreq(n, 1 / SR)
    h = 1.0 / (1.0 + (f / hi) ** 4) * (1.0 - 1.0 / (1.0 + (f / lo) ** 4))
    return np.fft.irfft(np.fft.rfft(x) * h, n)


def env(n, attack, decay, hold=0.0):
    t = np.arange(n) / SR
    e = np.minimum(1.0, t / max(attack, 1e-4))
    after = np.maximum(0.0, t - attack - hold)
    return e * np.exp(-after / max(decay, 1e-4))


def fade_edges(x, ms=4):
    k = int(SR * ms / 1000)
    if k > 0 and len(x) > 2 * k:
        r = np.linspace(0, 1, k)
        x[:k] *= r
        x[-k:] *= r[::-1]
    return x


def make_loop(x, cross=0.5):
    """Makes a clip loop without a seam: the tail is cross-faded into the head (equal power)."""
    k = int(cross * SR)
    head, body, tail = x[:k], x[k:len(x) - k], x[len(x) - k:]
    w = np.linspace(0, 1, k)
    mixed = tail * np.cos(w * np.pi / 2) + head * np.sin(w * np.pi / 2)
    return np.concatenate([mixed, body])


def periodic_noise(sec, lo=20, hi=16000):
    """Noise that is exactly periodic over `sec`: built in the frequency domain."""
    n = int(sec * SR)
    spec = rng.standard_normal(n // 2 + 1) + 1j * rng.standard_normal(n // 2 + 1)
    f = np.fft.rfftfreq(n, 1 / SR)
    spec[(f < lo) | (f > hi)] = 0
    return np.fft.irfft(spec, n)


def shaped_periodic(sec, tilt=-1.0, lo=20, hi=16000):
    n = int(sec * SR)
    spec = rng.standard_normal(n // 2 + 1) + 1j * rng.standard_normal(n // 2 + 1)
    f = np.fft.rfftfreq(n, 1 / SR)
    g = np.where(f > 0, (np.maximum(f, 1) / 1000.0) ** (tilt / 2), 0)
    g[(f < lo) | (f > hi)] = 0
    return np.fft.irfft(spec * g, n)


def sine(freq, sec, phase=0.0):
    t = t_of(sec)
    if np.ndim(freq) == 0:
        return np.sin(2 * np.pi * freq * t + phase)
    return np.sin(2 * np.pi * np.cumsum(freq) / SR + phase)


def norm(x):
    m = np.max(np.abs(x))
    return x / m if m > 0 else x


# ------------------------------------------------------------------ effects

def rotor_loop():
    """Blade slap at 22 Hz over turbine hum and rushing air; 4 s, a whole number of beats."""
    sec = 4.0
    t = t_of(sec)
    bpf = 22.0                                   # 88 beats in the loop
    air = shaped_periodic(sec, tilt=-1.6, lo=40, hi=6000)
    phase = (t * bpf) % 1.0
    slap = np.exp(-phase * 14.0) * (0.7 + 0.3 * np.sin(2 * np.pi * 0.25 * t * 4))  # 1 Hz sway
    thump = np.sin(2 * np.pi * 44 * t) * np.exp(-phase * 9.0)
    whine = 0.06 * np.sin(2 * np.pi * 1100 * t) + 0.03 * np.sin(2 * np.pi * 2200 * t + 1)
    x = air * (0.35 + 1.2 * slap) + 0.9 * thump + whine
    return x


def turbine_loop():
    sec = 3.0
    t = t_of(sec)
    x = (0.5 * np.sin(2 * np.pi * 1320 * t) + 0.3 * np.sin(2 * np.pi * 2640 * t + 0.5)
         + 0.2 * np.sin(2 * np.pi * 660 * t) * (1 + 0.2 * np.sin(2 * np.pi * 3 * t)))
    x += 0.6 * shaped_periodic(sec, tilt=-0.5, lo=400, hi=9000)
    return x


def spray_loop():
    sec = 4.0
    x = shaped_periodic(sec, tilt=-0.4, lo=300, hi=12000)
    t = t_of(sec)
    x *= 0.8 + 0.2 * np.sin(2 * np.pi * 0.5 * t)
    return x


def boat_engine_loop():
    """A buzzing outboard: a 2-stroke pulse train at 58 Hz with some rattle."""
    sec = 2.0
    t = t_of(sec)
    f0 = 58.0
    ph = (t * f0) % 1.0
    x = np.exp(-ph * 8) * (1 + 0.2 * periodic_noise(sec, 200, 4000))
    x = x - x.mean()
    x += 0.3 * np.sin(2 * np.pi * f0 * 2 * t) + 0.15 * shaped_periodic(sec, -1, 60, 3000)
    return lp_fast(x, 2500)


def pirate_rotor_loop():
    sec = 4.0
    t = t_of(sec)
    bpf = 17.5          # 70 beats: slower, heavier blades
    air = shaped_periodic(sec, tilt=-1.8, lo=30, hi=4000)
    phase = (t * bpf) % 1.0
    slap = np.exp(-phase * 10.0)
    thump = np.sin(2 * np.pi * 35 * t) * np.exp(-phase * 7.0)
    return air * (0.3 + slap) + thump


def gun_shot(pitch=1.0, dry=False):
    sec = 0.35
    n = int(sec * SR)
    t = np.arange(n) / SR
    crack = noise(sec) * env(n, 0.0005, 0.018)
    body = np.sin(2 * np.pi * (140 * pitch) * t * (1 - 0.5 * t / sec)) * env(n, 0.001, 0.05)
    tail = lp_fast(noise(sec), 1800 * pitch) * env(n, 0.002, 0.09 if not dry else 0.04)
    mech = bandpass(noise(sec), 2500, 6000) * env(n, 0.0, 0.006)
    x = 1.0 * crack + 1.4 * body + 0.8 * tail + 0.5 * mech
    return np.tanh(x * 1.5)


def missile_launch():
    sec = 1.6
    n = int(sec * SR)
    t = np.arange(n) / SR
    whoosh = bandpass(noise(sec), 300, 5000) * env(n, 0.02, 0.6)
    ign = lp_fast(noise(sec), 900) * env(n, 0.001, 0.12) * 2
    sweep = 0.25 * sine(600 + 900 * t / sec, sec) * env(n, 0.05, 0.5)
    return whoosh + ign + sweep


def ice_rocket():
    x = missile_launch()
    t = t_of(len(x) / SR)
    x += 0.3 * np.sin(2 * np.pi * 2400 * t) * np.exp(-t * 4)
    return x


def explosion(sec=3.5, size=1.0):
    n = int(sec * SR)
    t = np.arange(n) / SR
    boom = lp_fast(noise(sec), 180 * size) * env(n, 0.004, 0.45 * size) * 3
    crack = lp_fast(noise(sec), 5000) * env(n, 0.001, 0.06)
    rumble = lp_fast(noise(sec), 90) * env(n, 0.05, 1.2 * size) * 3
    debris = np.zeros(n)
    for k in range(int(14 * size)):
        at = int(rng.uniform(0.1, 0.8 * sec) * SR)
        L = int(0.05 * SR)
        if at + L < n:
            debris[at:at + L] += bandpass(noise(0.05), 1500, 6000)[:L] * env(L, 0.0005, 0.01) * rng.uniform(0.1, 0.35)
    sub = np.sin(2 * np.pi * 45 * t * (1 - 0.3 * t / sec)) * env(n, 0.002, 0.3)
    return np.tanh((boom + crack + rumble + debris + sub) * 1.2)


def splash(sec=1.2, size=1.0):
    n = int(sec * SR)
    x = bandpass(noise(sec), 400 / size, 9000) * env(n, 0.005, 0.25 * size)
    x += lp_fast(noise(sec), 300) * env(n, 0.002, 0.08) * 1.5
    # droplets
    for k in range(20):
        at = int(rng.uniform(0.08, sec * 0.8) * SR)
        L = int(0.03 * SR)
        if at + L < n:
            f = rng.uniform(900, 2500)
            tt = np.arange(L) / SR
            x[at:at + L] += 0.15 * np.sin(2 * np.pi * f * tt * (1 + 4 * tt)) * np.exp(-tt * 120)
    return x


def hit_ice():
    sec = 0.9
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = bandpass(noise(sec), 1500, 12000) * env(n, 0.0005, 0.05)
    for f in (2300, 3170, 4450, 5900):
        x += 0.25 * np.sin(2 * np.pi * f * t) * env(n, 0.0005, 0.12 + f / 40000)
    x += lp_fast(noise(sec), 500) * env(n, 0.001, 0.04)
    return x


def hit_metal():
    sec = 0.8
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = bandpass(noise(sec), 800, 8000) * env(n, 0.0003, 0.02)
    for f, d in ((620, 0.25), (1540, 0.18), (2310, 0.12), (3790, 0.08)):
        x += 0.35 * np.sin(2 * np.pi * f * t) * env(n, 0.0003, d)
    return x


def player_hit():
    sec = 0.6
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = hit_metal()[:n] * 0.8
    x += np.sin(2 * np.pi * 90 * t) * env(n, 0.001, 0.1) * 1.2
    x += bandpass(noise(sec), 200, 3000) * env(n, 0.001, 0.08)
    return x


def ship_horn():
    sec = 3.2
    n = int(sec * SR)
    t = np.arange(n) / SR
    f0 = 87.3   # F2
    x = np.zeros(n)
    for h in range(1, 14):
        x += np.sin(2 * np.pi * f0 * h * t * (1 + 0.0015 * np.sin(2 * np.pi * 5 * t))) / h ** 0.9
    x += 0.6 * np.sin(2 * np.pi * f0 * 1.5 * t)   # a fifth above, as large horns sound
    e = np.minimum(1, t / 0.25) * np.minimum(1, np.maximum(0, (sec - t) / 0.6))
    return lp_fast(x, 1800) * e


def chime(freqs, sec=0.6, decay=0.25, gap=0.0):
    n = int(sec * SR)
    x = np.zeros(n)
    for k, f in enumerate(freqs):
        at = int(k * gap * SR)
        L = n - at
        tt = np.arange(L) / SR
        tone = np.sin(2 * np.pi * f * tt) + 0.3 * np.sin(2 * np.pi * f * 2 * tt) + 0.1 * np.sin(2 * np.pi * f * 3 * tt)
        x[at:] += tone * env(L, 0.003, decay)
    return x


def beep(freq, sec=0.18):
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = (np.sin(2 * np.pi * freq * t) + 0.2 * np.sin(2 * np.pi * freq * 3 * t)) * env(n, 0.003, sec * 0.5, sec * 0.3)
    return x


def lock_loop():
    sec = 1.0
    t = t_of(sec)
    gate = np.clip(1.6 * (0.5 - 0.5 * np.cos(2 * np.pi * 8 * t)) - 0.3, 0, 1)  # soft-edged pulses
    return np.sin(2 * np.pi * 1760 * t) * gate * 0.8


def hook_clank():
    x = hit_metal()
    n = len(x)
    x[int(0.12 * SR):] += 0.6 * hit_metal()[:n - int(0.12 * SR)]
    return x


def container_drop():
    sec = 1.5
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = lp_fast(noise(sec), 250) * env(n, 0.002, 0.2) * 3
    for f in (180, 260, 410):
        x += 0.5 * np.sin(2 * np.pi * f * t) * env(n, 0.001, 0.3)
    x += hit_metal()[:n] if n <= len(hit_metal()) else np.pad(hit_metal(), (0, n - len(hit_metal())))
    return x


def ice_break():
    sec = 2.5
    n = int(sec * SR)
    x = np.zeros(n)
    for k in range(10):
        at = int(rng.uniform(0, 1.2) * SR)
        h = hit_ice() * rng.uniform(0.3, 1.0)
        L = min(len(h), n - at)
        x[at:at + L] += h[:L]
    x += lp_fast(noise(sec), 160) * env(n, 0.3, 0.8) * 2.5
    return x


def whoosh(sec=0.7):
    n = int(sec * SR)
    t = np.arange(n) / SR
    c = 500 + 3500 * np.sin(np.pi * t / sec)
    x = noise(sec)
    return lowpass(x, c) * np.sin(np.pi * t / sec) ** 2


def pickup(freqs, sec=0.7):
    return chime(freqs, sec, 0.2, gap=0.07)


def klaxon(sec=1.6):
    """Two-tone alarm, for boarders on deck."""
    n = int(sec * SR)
    t = np.arange(n) / SR
    f = np.where((t * 2.5) % 1.0 < 0.5, 660.0, 520.0)
    ph = 2 * np.pi * np.cumsum(f) / SR
    x = np.sign(np.sin(ph)) * 0.5 + np.sin(ph * 2) * 0.3
    x = lp_fast(x, 3000)
    return x * np.minimum(1, t / 0.02) * np.minimum(1, (sec - t) / 0.1)


def spool_up(sec=3.0):
    """The turbine winding up and the rotor gathering beat, for starting the engine."""
    n = int(sec * SR)
    t = np.arange(n) / SR
    r = (t / sec) ** 1.5
    whine = np.sin(2 * np.pi * np.cumsum(200 + 1100 * r) / SR) * (0.2 + 0.5 * r)
    bpf = 2 + 20 * r
    phase = (np.cumsum(bpf) / SR) % 1.0
    slap = np.exp(-phase * 12) * r
    air = bandpass(noise(sec), 60, 4000) * (0.2 + r)
    return (whine * 0.5 + air * (0.3 + slap)) * np.minimum(1, t / 0.2)


def race_finish():
    bells = chime([1046.5, 1318.5, 1568.0, 2093.0, 1568.0, 2093.0, 2637.0], 2.0, 0.5, gap=0.1)
    return bells


# ------------------------------------------------------------------ ambience (stereo)

def stereo_loop(fn, sec):
    return np.stack([fn(sec), fn(sec)], axis=1)


def wind(sec):
    x = shaped_periodic(sec, tilt=-1.8, lo=60, hi=5000)
    t = t_of(sec)
    gust = 0.6 + 0.4 * np.sin(2 * np.pi * (3 / sec) * t + rng.uniform(0, 6)) * np.sin(2 * np.pi * (5 / sec) * t)
    whistle = 0.04 * np.sin(2 * np.pi * 620 * t) * (0.5 + 0.5 * np.sin(2 * np.pi * (2 / sec) * t))
    return x * gust + whistle * gust


def sea(sec):
    t = t_of(sec)
    x = shaped_periodic(sec, tilt=-1.2, lo=80, hi=9000)
    swell = np.zeros_like(t)
    for k, p in ((5, 0.0), (7, 1.3), (11, 2.1)):   # wave washes, whole cycles in the loop
        swell += (0.5 + 0.5 * np.sin(2 * np.pi * (k / sec) * t + p + rng.uniform(0, 3))) ** 3
    return x * (0.3 + swell / 3)


def rain(sec):
    x = shaped_periodic(sec, tilt=-0.3, lo=500, hi=14000)
    n = len(x)
    drops = np.zeros(n)
    idx = rng.integers(0, n, int(sec * 120))
    drops[idx] = rng.uniform(-1, 1, len(idx)) * 0.5
    drops = bandpass(drops, 1000, 6000)
    return x * 0.6 + drops


def thunder(sec=7.0, seed=0):
    r = np.random.default_rng(100 + seed)
    n = int(sec * SR)
    t = np.arange(n) / SR
    x = lp_fast(r.standard_normal(n), 200) * 3
    e = np.zeros(n)
    for k in range(6):
        at = r.uniform(0, 2.0)
        e += r.uniform(0.3, 1.0) * np.exp(-np.maximum(0, t - at) / r.uniform(0.3, 1.5)) * (t >= at)
    crack = bandpass(r.standard_normal(n), 800, 7000) * np.exp(-t / 0.08) * 0.6
    return np.stack([x * e + crack, np.roll(x * e, int(0.012 * SR)) + crack * 0.8], axis=1)


def write(path, x):
    x = np.asarray(x, dtype=float)
    ch = 1 if x.ndim == 1 else x.shape[1]
    m = np.max(np.abs(x))
    if m > 0:
        x = x / m * 0.7
    data = np.clip(np.round(x * 32767), -32768, 32767).astype('<i2')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with wave.open(path, 'wb') as w:
        w.setnchannels(ch)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data.tobytes())


CLIPS = {
    'sfx/rotor_loop': lambda: rotor_loop(),
    'sfx/turbine_loop': lambda: turbine_loop(),
    'sfx/spray_loop': lambda: spray_loop(),
    'sfx/boat_engine_loop': lambda: boat_engine_loop(),
    'sfx/pirate_rotor_loop': lambda: pirate_rotor_loop(),
    'sfx/lock_tone_loop': lambda: lock_loop(),
    'sfx/gun_shot': lambda: fade_edges(gun_shot()),
    'sfx/gun_shot_pirate': lambda: fade_edges(gun_shot(0.8, dry=True)),
    'sfx/missile_launch': lambda: fade_edges(missile_launch()),
    'sfx/ice_rocket_launch': lambda: fade_edges(ice_rocket()),
    'sfx/explosion_large': lambda: fade_edges(explosion(4.0, 1.0)),
    'sfx/explosion_small': lambda: fade_edges(explosion(1.8, 0.5)),
    'sfx/hit_water': lambda: fade_edges(splash(1.0, 0.7)),
    'sfx/splash_large': lambda: fade_edges(splash(2.0, 1.5)),
    'sfx/hit_ice': lambda: fade_edges(hit_ice()),
    'sfx/hit_metal': lambda: fade_edges(hit_metal()),
    'sfx/player_hit': lambda: fade_edges(player_hit()),
    'sfx/ship_horn': lambda: fade_edges(ship_horn()),
    'sfx/hook_clank': lambda: fade_edges(hook_clank()),
    'sfx/container_drop': lambda: fade_edges(container_drop()),
    'sfx/ice_break': lambda: fade_edges(ice_break()),
    'sfx/whoosh': lambda: fade_edges(whoosh()),
    'sfx/boarding_alarm': lambda: fade_edges(klaxon()),
    'sfx/engine_start': lambda: fade_edges(spool_up()),
    'sfx/race_finish': lambda: fade_edges(race_finish()),
    'sfx/pickup_credits': lambda: fade_edges(pickup([1318.5, 1760.0, 2637.0])),
    'sfx/pickup_repair': lambda: fade_edges(pickup([659.3, 830.6, 987.8, 1318.5], 0.9)),
    'sfx/pickup_boost': lambda: fade_edges(pickup([523.3, 784.0, 1046.5, 1568.0], 0.8)),
    'sfx/checkpoint_beep': lambda: fade_edges(chime([1318.5, 1975.5], 0.5, 0.15, gap=0.09)),
    'sfx/lock_on': lambda: fade_edges(np.concatenate([beep(1760, 0.08), np.zeros(2000), beep(2349, 0.16)])),
    'sfx/warning_beep': lambda: fade_edges(np.concatenate([beep(880, 0.15), np.zeros(4000), beep(880, 0.15)])),
    'ui/click': lambda: fade_edges(chime([2093.0], 0.12, 0.02)),
    'ui/focus': lambda: fade_edges(chime([1567.98], 0.1, 0.025)),
    'ui/confirm': lambda: fade_edges(chime([1046.5, 1568.0], 0.35, 0.08, gap=0.05)),
    'ui/back': lambda: fade_edges(chime([1174.7, 784.0], 0.3, 0.07, gap=0.05)),
    'ui/error': lambda: fade_edges(beep(220, 0.25)),
    'ui/score_tick': lambda: fade_edges(chime([2637.0], 0.05, 0.012)),
    'ui/countdown_tick': lambda: fade_edges(chime([1046.5], 0.15, 0.04)),
    'ui/countdown_critical': lambda: fade_edges(chime([1396.9, 1396.9], 0.3, 0.04, gap=0.12)),
    'ui/star': lambda: fade_edges(chime([1568.0, 2093.0, 2637.0, 3136.0], 0.9, 0.3, gap=0.06)),
    'ui/achievement': lambda: fade_edges(chime([784.0, 987.8, 1174.7, 1568.0], 1.4, 0.45, gap=0.11)),
    'ui/unlock': lambda: fade_edges(chime([587.3, 880.0, 1174.7], 1.0, 0.35, gap=0.09)),
    'ambience/wind_loop': lambda: stereo_loop(wind, 20.0),
    'ambience/sea_loop': lambda: stereo_loop(sea, 22.0),
    'ambience/rain_loop': lambda: stereo_loop(rain, 15.0),
    'ambience/storm_wind_loop': lambda: stereo_loop(lambda s: wind(s) * 1.0 + 0.3 * shaped_periodic(s, -0.8, 200, 8000), 18.0),
    'ambience/thunder_1': lambda: thunder(7.0, 1),
    'ambience/thunder_2': lambda: thunder(9.0, 2),
    'ambience/thunder_3': lambda: thunder(6.0, 3),
}


def main():
    out = sys.argv[1]
    only = sys.argv[2:]
    for name, fn in CLIPS.items():
        if only and not any(o in name for o in only):
            continue
        x = fn()
        write(os.path.join(out, name + '.wav'), x)
        print(name, flush=True)


if __name__ == '__main__':
    main()
