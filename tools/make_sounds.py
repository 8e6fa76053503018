#!/usr/bin/env python3
# SPDX-License-Identifier: Apache-2.0
"""Synthesises the app's two sounds into assets/sounds (mono, 22050 Hz, 16-bit PCM).

    python3 tools/make_sounds.py

click.wav        a soft, short tap: a low sine "tock" with a quick decay
achievement.wav  a rising two-note chime (C6 then G6) with bell-like overtones

Only the standard library is used, and the output is deterministic, so running it again
gives the same files.
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sounds")


def fade(samples, fade_in, fade_out):
    """Linear fades at both ends, in seconds, so neither end clicks."""
    n_in = max(1, int(fade_in * RATE))
    n_out = max(1, int(fade_out * RATE))
    n = len(samples)
    for i in range(min(n_in, n)):
        samples[i] *= i / n_in
    for i in range(min(n_out, n)):
        samples[n - 1 - i] *= i / n_out
    return samples


def click():
    length = 0.045
    n = int(length * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / 0.009)
        # The pitch falls from 900 Hz: it reads as a soft "tock" rather than a beep.
        phase = 2 * math.pi * (900.0 * t - 1500.0 * t * t)
        tone = math.sin(phase) + 0.25 * math.sin(2 * phase)
        out.append(0.45 * env * tone)
    return fade(out, 0.002, 0.010)


def bell(freq, length, gain):
    n = int(length * RATE)
    out = []
    for i in range(n):
        t = i / RATE
        env = math.exp(-t / 0.16)
        tone = (math.sin(2 * math.pi * freq * t)
                + 0.35 * math.sin(2 * math.pi * 2.0 * freq * t) * math.exp(-t / 0.06)
                + 0.12 * math.sin(2 * math.pi * 3.01 * freq * t) * math.exp(-t / 0.03))
        out.append(gain * env * tone)
    return fade(out, 0.004, 0.040)


def achievement():
    first = bell(1046.50, 0.42, 0.32)   # C6
    second = bell(1567.98, 0.55, 0.32)  # G6, a fifth above
    start = int(0.14 * RATE)
    out = [0.0] * (start + len(second))
    for i, s in enumerate(first):
        out[i] += s
    for i, s in enumerate(second):
        out[start + i] += s
    return fade(out, 0.002, 0.060)


def write(name, samples):
    peak = max(abs(s) for s in samples)
    if peak > 0.95:
        samples = [s * 0.95 / peak for s in samples]
    frames = b"".join(struct.pack("<h", int(round(s * 32767))) for s in samples)
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{os.path.normpath(path)}: {len(samples) / RATE:.3f} s, {os.path.getsize(path)} bytes")


if __name__ == "__main__":
    write("click.wav", click())
    write("achievement.wav", achievement())
