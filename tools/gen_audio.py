#!/usr/bin/env python3
"""Renders the game's music and radio voice lines into content/audio/ (small mono Ogg Vorbis
files, committed). Music is written here as MIDI and played by FluidSynth with Debian's General
MIDI sound font; voice lines are spoken by espeak-ng and made to sound like a radio with SoX.
Needs the generator packages: scripts/bootstrap --generators. Run: python3 tools/gen_audio.py"""
import os
import struct
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "audio")
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
MUSIC_RATE, VOICE_RATE = 16000, 11025
TICKS = 480  # per quarter note
DRUMS = 9    # MIDI channel 10


def vlq(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.insert(0, (n & 0x7F) | 0x80)
        n >>= 7
    return bytes(out)


class Song:
    """Notes as (start beat, length in beats, channel, key, velocity); programs per channel."""

    def __init__(self, bpm, bars):
        self.bpm, self.bars, self.notes, self.programs = bpm, bars, [], {}

    def program(self, channel, number):
        self.programs[channel] = number

    def note(self, start, length, channel, key, velocity=90):
        self.notes.append((start, length, channel, key, velocity))

    def seconds(self):
        return self.bars * 4 * 60.0 / self.bpm

    def midi(self):
        events = [(0, bytes([0xFF, 0x51, 3]) + struct.pack(">I", int(60e6 / self.bpm))[1:])]
        for ch, prog in self.programs.items():
            events.append((0, bytes([0xC0 | ch, prog])))
        for start, length, ch, key, vel in self.notes:
            on, off = int(start * TICKS), int((start + length) * TICKS) - 1
            events.append((on, bytes([0x90 | ch, key, vel])))
            events.append((off, bytes([0x80 | ch, key, 0])))
        events.sort(key=lambda e: (e[0], e[1][0] & 0xF0 == 0x90))
        track, now = b"", 0
        for t, data in events:
            track += vlq(t - now) + data
            now = t
        track += vlq(0) + bytes([0xFF, 0x2F, 0])
        return (b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track)


# Chords by their root (MIDI key) and quality.
MINOR, MAJOR = (0, 3, 7), (0, 4, 7)


def chords(song, progression, channel, octave_shift=0, velocity=60, beats=4):
    for bar, (root, quality) in enumerate(progression * (song.bars // len(progression))):
        for step in quality:
            song.note(bar * 4, beats, channel, root + step + octave_shift, velocity)


def bass(song, progression, channel, pattern, velocity=95):
    for bar, (root, _) in enumerate(progression * (song.bars // len(progression))):
        for beat, length in pattern:
            song.note(bar * 4 + beat, length, channel, root - 24, velocity)


def drums(song, kick, snare, hat, velocity=90, fill_every=4):
    for bar in range(song.bars):
        for b in kick:
            song.note(bar * 4 + b, 0.25, DRUMS, 36, velocity)
        for b in snare:
            song.note(bar * 4 + b, 0.25, DRUMS, 38, velocity - 5)
        for b in hat:
            song.note(bar * 4 + b, 0.25, DRUMS, 42, velocity - 30)
        if fill_every and bar % fill_every == fill_every - 1:
            for i, b in enumerate((3.0, 3.25, 3.5, 3.75)):
                song.note(bar * 4 + b, 0.25, DRUMS, (50, 48, 47, 45)[i], velocity - 10)


def melody(song, channel, phrase, velocity=85):
    """`phrase`: (beat, length, key) over the whole song, repeated to fill it."""
    span = max(b + l for b, l, _ in phrase)
    repeat = int(song.bars * 4 // span)
    for r in range(repeat):
        for b, l, k in phrase:
            song.note(r * span + b, l, channel, k, velocity)


def menu_theme():
    # A steady, hopeful march: strings and brass over a low drum.
    s = Song(96, 8)
    prog = [(57, MINOR), (53, MAJOR), (48, MAJOR), (55, MAJOR)]
    s.program(0, 48); s.program(1, 61); s.program(2, 33)
    chords(s, prog, 0, 0, 55)
    bass(s, prog, 2, [(0, 1.5), (1.5, 0.5), (2, 2)])
    drums(s, (0, 2), (), (0, 1, 2, 3), 70, 0)
    melody(s, 1, [(0, 1, 69), (1, 1, 72), (2, 2, 76), (4, 1.5, 77), (5.5, 0.5, 76), (6, 2, 72),
                  (8, 1, 67), (9, 1, 72), (10, 2, 74), (12, 3, 71), (15, 1, 67)], 70)
    return s


def campaign_theme():
    # Driving minor rock: overdriven guitar chords, picked bass, full kit.
    s = Song(132, 8)
    prog = [(52, MINOR), (48, MAJOR), (50, MAJOR), (47, MINOR)]
    s.program(0, 29); s.program(1, 30); s.program(2, 34)
    for bar, (root, q) in enumerate(prog * 2):
        for e in range(8):
            for step in (0, 7):
                s.note(bar * 4 + e * 0.5, 0.45, 0, root + step, 70)
    bass(s, prog, 2, [(e * 0.5, 0.45) for e in range(8)], 90)
    drums(s, (0, 1.5, 2, 3.5), (1, 3), [e * 0.5 for e in range(8)], 100)
    melody(s, 1, [(16, 2, 76), (18, 1, 79), (19, 1, 78), (20, 4, 74), (24, 2, 72), (26, 2, 71), (28, 4, 76)], 75)
    return s


def sniper_theme():
    # Slow, tense and sparse: a low pad, a ticking rim and a lonely harp.
    s = Song(70, 4)
    prog = [(45, MINOR), (46, MAJOR), (45, MINOR), (40, MAJOR)]
    s.program(0, 89); s.program(1, 46); s.program(2, 32)
    chords(s, prog, 0, 12, 50)
    bass(s, prog, 2, [(0, 4)], 70)
    drums(s, (0,), (), (0, 2), 60, 0)
    for bar in range(4):
        s.note(bar * 4 + 1, 0.25, DRUMS, 37, 55)
        s.note(bar * 4 + 3, 0.25, DRUMS, 37, 45)
    melody(s, 1, [(0.5, 1, 69), (2, 1, 72), (3.5, 0.5, 71), (8.5, 1, 69), (10, 2, 64), (12.5, 1, 65), (14, 2, 64)], 60)
    return s


def zombie_theme():
    # Dread: a low choir, a heartbeat kick and a creeping chromatic bell.
    s = Song(84, 8)
    prog = [(40, MINOR), (41, MAJOR), (40, MINOR), (39, MAJOR)]
    s.program(0, 52); s.program(1, 14); s.program(2, 43)
    chords(s, prog, 0, 12, 55)
    bass(s, prog, 2, [(0, 2), (2, 2)], 80)
    for bar in range(8):
        for b in (0, 0.35, 2, 2.35):
            s.note(bar * 4 + b, 0.2, DRUMS, 35, 95)
    melody(s, 1, [(1, 1, 76), (3, 1, 77), (5, 1, 76), (7, 1, 75), (9, 1, 76), (11, 1, 79), (13, 2, 78), (15, 1, 75)], 55)
    return s


def tdm_theme():
    # Fast electronic pulse for the arena.
    s = Song(140, 8)
    prog = [(50, MINOR), (53, MAJOR), (48, MAJOR), (55, MINOR)]
    s.program(0, 81); s.program(1, 80); s.program(2, 38)
    for bar, (root, q) in enumerate(prog * 2):
        for e in range(16):
            s.note(bar * 4 + e * 0.25, 0.2, 0, root + q[e % 3] + 12, 55)
    bass(s, prog, 2, [(0, 0.5), (0.75, 0.25), (1.5, 0.5), (2, 0.5), (2.75, 0.25), (3.5, 0.5)], 95)
    drums(s, (0, 1, 2, 3), (1, 3), [e * 0.5 + 0.25 for e in range(8)], 100)
    melody(s, 1, [(16, 1.5, 74), (17.5, 0.5, 77), (18, 2, 76), (20, 1.5, 72), (21.5, 0.5, 74), (22, 2, 69),
                  (24, 1.5, 74), (25.5, 0.5, 77), (26, 2, 79), (28, 4, 81)], 70)
    return s


MUSIC = {"menu": menu_theme, "campaign": campaign_theme, "sniper": sniper_theme, "zombie": zombie_theme,
         "tdm": tdm_theme}

# Campaign radio lines: what command says over the music now and then.
VOICES = {
    "contact": "Command to all units. Enemy contact ahead, stay sharp.",
    "push": "Keep pushing forward, soldier. We have your back.",
    "corners": "Watch your corners. Hostiles are dug in.",
    "thinning": "Good work. Their numbers are thinning out.",
    "ammo": "Check your ammo and move up.",
    "hold": "Reinforcements inbound. Hold the line.",
}


def run(*cmd):
    subprocess.run(cmd, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def render_music(name, song, tmp):
    mid, wav, mono = (os.path.join(tmp, name + ext) for ext in (".mid", ".wav", ".mono.wav"))
    with open(mid, "wb") as f:
        f.write(song.midi())
    run("fluidsynth", "-ni", "-g", "0.8", "-r", "44100", "-F", wav, SOUND_FONT, mid)
    # Cut to whole bars so that the loop keeps time.
    run("sox", wav, "-r", str(MUSIC_RATE), "-c", "1", mono, "trim", "0", "%.3f" % song.seconds(),
        "gain", "-n", "-4", "fade", "t", "0.02", "-0", "0.05")
    run("oggenc", "-Q", "-q", "-1", "-o", os.path.join(ROOT, "music", name + ".ogg"), mono)


def render_voice(name, text, tmp):
    raw, radio = os.path.join(tmp, name + ".wav"), os.path.join(tmp, name + ".radio.wav")
    run("espeak-ng", "-v", "en-us+m3", "-s", "160", "-p", "35", "-w", raw, text)
    # A field radio: narrow band, a little drive and a short squelch before and after.
    run("sox", raw, "-r", str(VOICE_RATE), "-c", "1", radio, "highpass", "350", "lowpass", "3000", "overdrive",
        "10", "compand", "0.02,0.2", "6:-40,-20,-5", "-6", "-60", "0.1", "pad", "0.12", "0.15", "gain", "-n", "-3")
    run("oggenc", "-Q", "-q", "0", "-o", os.path.join(ROOT, "voice", name + ".ogg"), radio)


def main():
    for tool in ("fluidsynth", "espeak-ng", "sox", "oggenc"):
        if subprocess.run(["which", tool], stdout=subprocess.DEVNULL).returncode != 0:
            sys.exit("gen_audio: %s is missing; run scripts/bootstrap --generators" % tool)
    os.makedirs(os.path.join(ROOT, "music"), exist_ok=True)
    os.makedirs(os.path.join(ROOT, "voice"), exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for name, make in MUSIC.items():
            render_music(name, make(), tmp)
        for name, text in VOICES.items():
            render_voice(name, text, tmp)


if __name__ == "__main__":
    main()
