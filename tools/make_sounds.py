#!/usr/bin/env python3
"""Synthesises the game's sound clips and music loops into assets/audio/.

Every clip is made here from oscillators, noise, envelopes and a one-pole filter:
mono, 22050 Hz, 16-bit WAV, each levelled to the same loudness and kept below
clipping. The music tracks are four-bar loops whose tails wrap round to their
start, so they loop without a click. The output is the same on every run.

Usage: make_sounds.py [--out DIR] [--check]
  --out DIR  where the clips go (default: assets/audio of this repository)
  --check    write nothing; exit 1 naming every clip in DIR that differs from what
             this script makes (the committed clips are stale)
"""
import argparse
import io
import math
import pathlib
import random
import struct
import sys
import wave

RATE = 22050
TARGET_RMS = 0.16    # loudness every clip is levelled to (about -16 dBFS)
PEAK_LIMIT = 0.89    # about -1 dBFS: no clip reaches full scale
MUSIC_RMS = 0.12     # the loops sit a little below the effects


# ---------------------------------------------------------------- building blocks

def seconds(n):
    return int(round(n * RATE))


def silence(duration):
    return [0.0] * seconds(duration)


def mix_into(out, sound, at=0.0, gain=1.0):
    start = seconds(at)
    if len(out) < start + len(sound):
        out.extend([0.0] * (start + len(sound) - len(out)))
    for i, v in enumerate(sound):
        out[start + i] += v * gain
    return out


def envelope(n, attack, decay, sustain=0.0, release=0.0):
    """Attack-decay-sustain-release over n samples; times in seconds."""
    a, d, r = seconds(attack), seconds(decay), seconds(release)
    held = max(n - a - d - r, 0)
    env = []
    for i in range(n):
        if i < a:
            env.append(i / max(a, 1))
        elif i < a + d:
            t = (i - a) / max(d, 1)
            env.append(1.0 + (sustain - 1.0) * t)
        elif i < a + d + held:
            env.append(sustain)
        else:
            t = (i - a - d - held) / max(r, 1)
            env.append(sustain * max(1.0 - t, 0.0) if r else 0.0)
    return env


def exp_decay(n, half_life):
    k = math.log(2) / max(seconds(half_life), 1)
    return [math.exp(-k * i) for i in range(n)]


def tone(duration, start_hz, end_hz=None, shape="sine", vibrato=0.0, vibrato_hz=6.0, curve=1.0):
    """An oscillator gliding from start_hz to end_hz (curve > 1: late glide)."""
    end_hz = start_hz if end_hz is None else end_hz
    n = seconds(duration)
    out, phase = [], 0.0
    for i in range(n):
        t = (i / max(n - 1, 1)) ** curve
        hz = start_hz + (end_hz - start_hz) * t
        hz *= 1.0 + vibrato * math.sin(2 * math.pi * vibrato_hz * i / RATE)
        phase = (phase + hz / RATE) % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * phase)
        elif shape == "triangle":
            v = 4 * abs(phase - 0.5) - 1
        elif shape == "square":
            v = 0.6 if phase < 0.5 else -0.6
        else:  # soft saw
            v = 0.7 * (2 * phase - 1)
        out.append(v)
    return out


def noise(duration, rng):
    return [rng.uniform(-1, 1) for _ in range(seconds(duration))]


def lowpass(sound, cutoff_hz, end_cutoff_hz=None):
    """One-pole low-pass; the cutoff may glide over the sound."""
    end_cutoff_hz = cutoff_hz if end_cutoff_hz is None else end_cutoff_hz
    out, y, n = [], 0.0, len(sound)
    for i, x in enumerate(sound):
        hz = cutoff_hz + (end_cutoff_hz - cutoff_hz) * i / max(n - 1, 1)
        a = 1 - math.exp(-2 * math.pi * hz / RATE)
        y += a * (x - y)
        out.append(y)
    return out


def highpass(sound, cutoff_hz):
    low = lowpass(sound, cutoff_hz)
    return [x - l for x, l in zip(sound, low)]


def shaped(sound, env):
    return [v * e for v, e in zip(sound, env)]


def bell(duration, hz, half_life=0.12):
    """A soft bell: a sine with two quieter overtones, fading out."""
    n = seconds(duration)
    env = exp_decay(n, half_life)
    body = [a + 0.35 * b + 0.15 * c for a, b, c in
            zip(tone(duration, hz), tone(duration, hz * 2.01), tone(duration, hz * 3.02))]
    attack = envelope(n, 0.003, 0.0, 1.0)
    return [v * e * a for v, e, a in zip(body, env, attack)]


def pluck(duration, hz, shape="triangle", half_life=0.09):
    n = seconds(duration)
    return shaped(tone(duration, hz, shape=shape), [a * b for a, b in
                  zip(exp_decay(n, half_life), envelope(n, 0.004, 0.0, 1.0))])


def note_hz(name):
    """'C5', 'F#4', 'Bb3' -> frequency."""
    steps = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = steps[name[0]]
    rest = name[1:]
    if rest.startswith("#"):
        semis, rest = semis + 1, rest[1:]
    elif rest.startswith("b"):
        semis, rest = semis - 1, rest[1:]
    return 440.0 * 2 ** ((semis + 12 * (int(rest) - 4)) / 12)


def fade_edges(sound, fade_in=0.002, fade_out=0.01):
    """No clip starts or ends on a jump."""
    a, b = seconds(fade_in), seconds(fade_out)
    n = len(sound)
    for i in range(min(a, n)):
        sound[i] *= i / a
    for i in range(min(b, n)):
        sound[n - 1 - i] *= i / b
    return sound


def level(sound, target_rms=TARGET_RMS):
    """Levels the clip to the target loudness, never past the peak limit."""
    rms = math.sqrt(sum(v * v for v in sound) / max(len(sound), 1))
    peak = max((abs(v) for v in sound), default=0.0)
    if rms == 0 or peak == 0:
        return sound
    gain = min(target_rms / rms, PEAK_LIMIT / peak)
    return [v * gain for v in sound]


# ---------------------------------------------------------------- the clips

def thud(duration, start_hz, end_hz, rng, click=0.3, half_life=0.05):
    n = seconds(duration)
    body = shaped(tone(duration, start_hz, end_hz, curve=0.5), exp_decay(n, half_life))
    hit = shaped(lowpass(noise(duration, rng), 2500), exp_decay(n, 0.008))
    return [b + click * h for b, h in zip(body, hit)]


def whoosh(duration, rng, start_hz, end_hz, peak_at=0.5):
    n = seconds(duration)
    body = lowpass(highpass(noise(duration, rng), 200), start_hz, end_hz)
    peak = max(int(n * peak_at), 1)
    env = [(i / peak) if i < peak else max(1 - (i - peak) / max(n - peak, 1), 0) for i in range(n)]
    return shaped(body, env)


def arpeggio(notes, step, duration, voice=bell):
    out = []
    for i, name in enumerate(notes):
        mix_into(out, voice(duration, note_hz(name)), at=i * step)
    return out


def clips():
    """Name -> (function of a seeded random generator giving the samples)."""
    c = {}

    # User interface.
    c["ui_click"] = lambda r: shaped(tone(0.06, 1400, 1100), exp_decay(seconds(0.06), 0.012))
    c["ui_clickError"] = lambda r: lowpass(
        mix_into(shaped(tone(0.08, 240, 220, "square"), envelope(seconds(0.08), 0.003, 0.07)),
                 shaped(tone(0.1, 190, 170, "square"), envelope(seconds(0.1), 0.003, 0.09)), at=0.09), 1800)
    c["ui_buy"] = lambda r: mix_into(arpeggio(["C6", "E6", "G6"], 0.055, 0.25),
                                     shaped(tone(0.3, 2600, 3400), exp_decay(seconds(0.3), 0.05)), 0.1, 0.15)
    c["ui_unlock"] = lambda r: mix_into(arpeggio(["G5", "C6", "E6", "G6", "C7"], 0.07, 0.4),
                                        whoosh(0.5, r, 1500, 6000, 0.7), 0.0, 0.12)
    c["ui_vibrationLight"] = lambda r: shaped(tone(0.04, 900), exp_decay(seconds(0.04), 0.01))
    c["ui_vibrationMedium"] = lambda r: thud(0.09, 220, 140, r, 0.2, 0.025)
    c["ui_vibrationSuccess"] = lambda r: arpeggio(["E5", "B5"], 0.08, 0.2)
    c["ui_vibrationError"] = lambda r: arpeggio(["D4", "A3"], 0.09, 0.18, lambda d, hz: pluck(d, hz, "square"))

    # Board and pieces.
    c["sfx_place"] = lambda r: thud(0.14, 210, 95, r, 0.35, 0.04)
    c["sfx_land"] = lambda r: thud(0.2, 160, 60, r, 0.6, 0.05)
    c["sfx_merge"] = lambda r: mix_into(mix_into(whoosh(0.25, r, 600, 4000, 0.8), bell(0.45, note_hz("E6")), 0.18, 0.9),
                                        bell(0.4, note_hz("B6"), 0.1), 0.24, 0.5)
    c["sfx_cantMerge"] = lambda r: lowpass(shaped(tone(0.25, 210, 140, "square", vibrato=0.03, vibrato_hz=22),
                                                  envelope(seconds(0.25), 0.005, 0.05, 0.7, 0.12)), 1500)

    # Weapons and projectiles.
    c["sfx_shoot"] = lambda r: [a + 0.3 * b for a, b in zip(
        shaped(tone(0.11, 950, 320, "square", curve=0.6), exp_decay(seconds(0.11), 0.03)),
        shaped(lowpass(noise(0.11, r), 3000), exp_decay(seconds(0.11), 0.01)))]
    c["sfx_dagger"] = lambda r: whoosh(0.13, r, 2500, 7000, 0.3)
    c["sfx_bomb"] = lambda r: [a + 0.5 * b for a, b in zip(
        thud(0.3, 140, 45, r, 0.2, 0.07), shaped(lowpass(noise(0.3, r), 900, 300), exp_decay(seconds(0.3), 0.05)))]
    c["sfx_explosion"] = lambda r: [a + b for a, b in zip(
        shaped(lowpass(noise(0.65, r), 2200, 250), exp_decay(seconds(0.65), 0.12)),
        thud(0.65, 90, 35, r, 0.0, 0.12))]
    c["sfx_boomerang"] = lambda r: [  # a whoosh that flutters as it spins
        v * (0.6 + 0.4 * math.sin(2 * math.pi * 14 * i / RATE)) for i, v in enumerate(whoosh(0.32, r, 700, 2500))]
    c["sfx_rocket"] = lambda r: [a + 0.25 * b for a, b in zip(
        whoosh(0.36, r, 800, 5000, 0.2), shaped(tone(0.36, 300, 700, "saw"), exp_decay(seconds(0.36), 0.1)))]
    c["sfx_stormSpitter"] = lambda r: shaped(tone(0.07, 1700, 800, "square"), exp_decay(seconds(0.07), 0.015))
    c["sfx_laser"] = lambda r: shaped(tone(0.32, 1900, 450, "saw", vibrato=0.04, vibrato_hz=30),
                                      envelope(seconds(0.32), 0.004, 0.08, 0.6, 0.15))
    c["sfx_impactHeavy"] = lambda r: thud(0.22, 120, 50, r, 0.8, 0.06)

    # Enemies and the wall.
    c["sfx_onHit"] = lambda r: [a + 0.5 * b for a, b in zip(
        shaped(tone(0.06, 820, 600), exp_decay(seconds(0.06), 0.012)),
        shaped(highpass(noise(0.06, r), 1500), exp_decay(seconds(0.06), 0.006)))]
    c["sfx_death"] = lambda r: [a + 0.6 * b for a, b in zip(
        shaped(tone(0.3, 520, 150, "triangle"), exp_decay(seconds(0.3), 0.07)),
        shaped(lowpass(noise(0.3, r), 1800, 400), exp_decay(seconds(0.3), 0.04)))]
    c["sfx_jump"] = lambda r: shaped(tone(0.15, 300, 720, "triangle", curve=0.7),
                                     envelope(seconds(0.15), 0.005, 0.04, 0.7, 0.09))
    c["sfx_kick"] = lambda r: thud(0.16, 170, 60, r, 0.7, 0.035)
    c["sfx_coin"] = lambda r: mix_into(pluck(0.12, note_hz("B5"), "square", 0.04), bell(0.25, note_hz("E6"), 0.07), 0.06)
    c["sfx_pop"] = lambda r: shaped(tone(0.07, 600, 1300, curve=0.5), envelope(seconds(0.07), 0.002, 0.065))

    # Flow and rewards.
    c["sfx_fight"] = lambda r: mix_into(
        mix_into(chord(["C5", "E5", "G5"], 0.22), chord(["G5", "C6", "E6"], 0.5), 0.2),
        thud(0.3, 120, 50, r, 0.4, 0.06), 0.0, 0.5)
    c["sfx_checkpoint"] = lambda r: bell(0.45, note_hz("A5"), 0.12)
    c["sfx_checkpointFinal"] = lambda r: mix_into(chord(["A5", "C#6", "E6"], 0.85, bell), bell(0.6, note_hz("A6"), 0.15), 0.1, 0.5)
    c["sfx_chestFall"] = lambda r: mix_into(whoosh(0.3, r, 3000, 500, 0.6), thud(0.3, 140, 50, r, 0.6, 0.06), 0.25)
    c["sfx_chestOpen"] = lambda r: mix_into(
        shaped(tone(0.25, 180, 320, "saw", vibrato=0.05, vibrato_hz=18), envelope(seconds(0.25), 0.02, 0.1, 0.5, 0.1)),
        arpeggio(["E6", "G#6", "B6"], 0.05, 0.35), 0.2, 0.8)
    c["sfx_chestUpgrade"] = lambda r: mix_into(arpeggio(["C6", "E6", "G6", "C7"], 0.05, 0.3),
                                               whoosh(0.4, r, 2000, 7000, 0.5), 0.0, 0.15)
    c["sfx_waveCleared"] = lambda r: arpeggio(["G5", "B5", "D6", "G6"], 0.09, 0.4)
    c["sfx_victory"] = lambda r: mix_into(arpeggio(["C5", "E5", "G5"], 0.13, 0.3, lambda d, hz: pluck(d, hz, "triangle", 0.12)),
                                          chord(["C5", "E5", "G5", "C6"], 0.9), 0.4)
    c["sfx_defeat"] = lambda r: arpeggio(["G4", "F#4", "F4", "E4"], 0.22, 0.5,
                                         lambda d, hz: shaped(tone(d, hz, hz * 0.98, "triangle", vibrato=0.01),
                                                              envelope(seconds(d), 0.01, 0.1, 0.6, 0.3)))
    return c


def chord(notes, duration, voice=None):
    voice = voice or (lambda d, hz: shaped(tone(d, hz, shape="triangle"),
                                          envelope(seconds(d), 0.01, 0.1, 0.6, d * 0.5)))
    out = []
    for name in notes:
        mix_into(out, voice(duration, note_hz(name)), gain=1.0 / len(notes))
    return out


# ---------------------------------------------------------------- the music loops

def drum(kind, rng):
    if kind == "kick":
        return thud(0.18, 130, 45, rng, 0.15, 0.04)
    if kind == "snare":
        n = seconds(0.14)
        return [0.6 * a + 0.4 * b for a, b in zip(
            shaped(highpass(noise(0.14, rng), 1200), exp_decay(n, 0.03)),
            shaped(tone(0.14, 220, 180), exp_decay(n, 0.02)))]
    return shaped(highpass(noise(0.04, rng), 5000), exp_decay(seconds(0.04), 0.008))  # hat


def loop(bpm, chords, melody, drums, rng, lead_shape="triangle", bass_shape="triangle"):
    """Four bars of four beats. chords: one per bar (note names); melody: (beat, note,
    beats) triples; drums: per-beat pattern string of eighths ('k', 's', 'h', '.')."""
    beat = 60.0 / bpm
    length = seconds(16 * beat)
    out = [0.0] * length
    for bar, names in enumerate(chords):
        start = bar * 4 * beat
        pad = chord(names, 4 * beat, lambda d, hz: shaped(
            [a + 0.5 * b for a, b in zip(tone(d, hz, shape="sine"), tone(d, hz * 1.003, shape="triangle"))],
            envelope(seconds(d), 0.08, 0.3, 0.7, 0.4)))
        mix_into(out, pad, start, 0.35)
        root = note_hz(names[0]) / 2
        for step in range(4):  # bass on every beat, root and fifth
            hz = root if step % 2 == 0 else root * 1.5
            mix_into(out, pluck(beat * 0.9, hz, bass_shape, 0.15), start + step * beat, 0.5)
    for at, name, beats in melody:
        d = beats * beat
        mix_into(out, shaped(tone(d, note_hz(name), shape=lead_shape, vibrato=0.004),
                             envelope(seconds(d), 0.01, 0.08, 0.6, min(0.15, d * 0.4))), at * beat, 0.3)
    for bar in range(4):
        for eighth, kind in enumerate(drums):
            if kind != ".":
                name = {"k": "kick", "s": "snare", "h": "hat"}[kind]
                mix_into(out, drum(name, rng), (bar * 4 + eighth / 2) * beat, 0.45 if kind != "h" else 0.2)
    # Whatever rang past the end wraps round to the start: the loop has no seam.
    wrapped = out[:length]
    for i, v in enumerate(out[length:]):
        wrapped[i % length] += v
    return wrapped


def music():
    return {
        # Calm and bright: the home screen.
        "music_menu": lambda r: loop(
            96, [["C4", "E4", "G4"], ["A3", "C4", "E4"], ["F3", "A3", "C4"], ["G3", "B3", "D4"]],
            [(0, "E5", 1), (1, "G5", 1), (2, "C6", 2), (4, "A5", 1), (5, "G5", 1), (6, "E5", 2),
             (8, "F5", 1), (9, "A5", 1), (10, "C6", 1.5), (11.5, "A5", 0.5), (12, "G5", 1), (13, "B5", 1),
             (14, "D6", 1), (15, "B5", 1)],
            "h.h.h.h.", r, "sine"),
        # Busy and playful: building the board.
        "music_building": lambda r: loop(
            112, [["F4", "A4", "C5"], ["D4", "F4", "A4"], ["Bb3", "D4", "F4"], ["C4", "E4", "G4"]],
            [(0, "C6", 0.5), (0.5, "A5", 0.5), (1, "F5", 1), (2, "A5", 0.5), (2.5, "C6", 0.5), (3, "D6", 1),
             (4, "A5", 1), (5, "F5", 0.5), (5.5, "D5", 0.5), (6, "F5", 2),
             (8, "D6", 0.5), (8.5, "C6", 0.5), (9, "Bb5", 1), (10, "F5", 1), (11, "D5", 1),
             (12, "E5", 0.5), (12.5, "G5", 0.5), (13, "C6", 1), (14, "E6", 1), (15, "C6", 1)],
            "k.h.s.h.", r, "triangle"),
        # Driving: the battle.
        "music_battle": lambda r: loop(
            138, [["A3", "C4", "E4"], ["F3", "A3", "C4"], ["C4", "E4", "G4"], ["G3", "B3", "D4"]],
            [(0, "A5", 0.5), (0.5, "E5", 0.5), (1, "A5", 0.5), (1.5, "C6", 0.5), (2, "B5", 1), (3, "E5", 1),
             (4, "F5", 0.5), (4.5, "A5", 0.5), (5, "C6", 1), (6, "A5", 1), (7, "F5", 1),
             (8, "G5", 0.5), (8.5, "C6", 0.5), (9, "E6", 1), (10, "D6", 0.5), (10.5, "C6", 0.5), (11, "G5", 1),
             (12, "B5", 1), (13, "D6", 1), (14, "G5", 1), (15, "B5", 1)],
            "khskkhsh", r, "square", "square"),
    }


# ---------------------------------------------------------------- output

def wav_bytes(sound):
    frames = b"".join(struct.pack("<h", int(round(max(-1.0, min(1.0, v)) * 32767))) for v in sound)
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    return buffer.getvalue()


def all_clips():
    """(name, WAV bytes) of every clip, in a fixed order."""
    for index, (name, make) in enumerate(sorted(clips().items())):
        yield name, wav_bytes(level(fade_edges(make(random.Random(index + 1)))))
    for index, (name, make) in enumerate(sorted(music().items())):
        # A loop keeps its ends as they are: they meet each other, not silence.
        yield name, wav_bytes(level(make(random.Random(1000 + index)), MUSIC_RMS))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=str(pathlib.Path(__file__).resolve().parent.parent / "assets" / "audio"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    out = pathlib.Path(args.out)
    if args.check:
        stale = [name for name, data in all_clips()
                 if not (out / f"{name}.wav").is_file() or (out / f"{name}.wav").read_bytes() != data]
        for name in stale:
            print(f"make_sounds: {out / name}.wav is not what the generator makes; run tools/make_sounds.py")
        return 1 if stale else 0
    out.mkdir(parents=True, exist_ok=True)
    count = 0
    for name, data in all_clips():
        (out / f"{name}.wav").write_bytes(data)
        count += 1
    print(f"make_sounds: wrote {count} clips to {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
