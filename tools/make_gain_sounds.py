#!/usr/bin/env python3
"""Writes the three gain sounds of the Résultats board into resources/ui/sounds/.

Load order of the program: gain_petit (gain under 150), gain_gros (1500 and more),
gain_moyen (150 up to 1500). Short bell-like tones, 16-bit mono at 22 050 Hz.
Run from anywhere: python3 tools/make_gain_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "ui", "sounds")


def note(freq, start, length, volume=0.5):
    """One bell note: a fundamental and two soft partials under a fast attack, slow decay."""
    return (freq, start, length, volume)


def render(notes, total):
    samples = [0.0] * int(total * RATE)
    for freq, start, length, volume in notes:
        first = int(start * RATE)
        count = int(length * RATE)
        for i in range(count):
            if first + i >= len(samples):
                break
            t = i / RATE
            attack = min(1.0, t / 0.008)
            decay = math.exp(-4.0 * t / length)
            tone = (math.sin(2 * math.pi * freq * t)
                    + 0.35 * math.sin(2 * math.pi * 2 * freq * t)
                    + 0.12 * math.sin(2 * math.pi * 3 * freq * t))
            samples[first + i] += volume * attack * decay * tone / 1.47
    # A short fade at the very end so that the file never stops on a click.
    fade = int(0.01 * RATE)
    for i in range(fade):
        samples[-1 - i] *= i / fade
    return samples


def write(name, samples):
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        peak = max(1e-9, max(abs(s) for s in samples))
        scale = min(1.0, 0.9 / peak) * 32767
        w.writeframes(b"".join(struct.pack("<h", int(round(s * scale))) for s in samples))
    print(path)


def main():
    os.makedirs(OUT, exist_ok=True)
    # A single chime (A5).
    write("gain_petit.wav", render([note(880.0, 0.0, 0.35)], 0.4))
    # Three rising notes and a held chord (C5 E5 G5, then C6 over G5).
    write("gain_gros.wav", render([
        note(523.25, 0.00, 0.30), note(659.25, 0.12, 0.30), note(783.99, 0.24, 0.30),
        note(1046.50, 0.38, 0.70, 0.45), note(783.99, 0.38, 0.70, 0.3),
    ], 1.1))
    # Two rising notes (E5, A5).
    write("gain_moyen.wav", render([note(659.25, 0.0, 0.30), note(880.0, 0.14, 0.40)], 0.6))


if __name__ == "__main__":
    main()
