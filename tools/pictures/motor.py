#!/usr/bin/env python3
"""Synthesises "motor.wav": the helicopter of the assistant, a second and a
half of rotor beat over an engine hum (22050 Hz, 16-bit mono).

Usage: motor.py [output path]
"""
import math
import os
import random
import struct
import wave

RATE = 22050
SECONDS = 1.5


def samples():
    rng = random.Random(2223)  # fixed seed: the same file every time
    n = int(RATE * SECONDS)
    noise = 0.0
    out = []
    for i in range(n):
        t = i / RATE
        # engine: a low hum with a few harmonics, slightly wavering
        f = 58 + 2 * math.sin(2 * math.pi * 0.7 * t)
        hum = sum(math.sin(2 * math.pi * f * k * t) / k for k in (1, 2, 3, 5))
        # rotor: a beat of soft thumps, 11 a second
        phase = (t * 11) % 1.0
        thump = math.exp(-phase * 9)
        noise = 0.85 * noise + 0.15 * rng.uniform(-1, 1)  # low-passed noise
        v = 0.35 * hum * (0.6 + 0.4 * thump) + 1.6 * noise * thump
        fade = min(1.0, t / 0.08, (SECONDS - t) / 0.15)
        out.append(max(-1.0, min(1.0, 0.85 * v * fade)))
    return out


def main(path):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(s * 32000)) for s in samples()))


if __name__ == "__main__":
    import sys
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "data", "rumbora22_23", "motor.wav")
    main(os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default))
