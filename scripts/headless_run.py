"""One headless level of the real game from a data folder, and what its result lines say;
shared by scripts/difficulty_sweep and scripts/progression."""
import re
import subprocess

RESULT = re.compile(r"^result: (\w+) mode=(\S+) map=(\S+) level=(\d+)", re.M)
RUN = re.compile(r"^run: ([\d.]+) s of play, player health (-?[\d.]+)", re.M)


def play_level(game, data, mode, level, seed, skill, limit, map_=None):
    """(result, seconds of play, health left); skill "idle" plays with no input. The result is
    "victory", "defeat", "none" (no end within `limit` seconds) or "crash"."""
    args = [game, "--headless", "--quiet", "--seed", str(seed), "--data-dir", data, "--exit-on-result",
            "--max-seconds", str(limit), "--mode", mode, "--level", str(level)]
    if map_:
        args += ["--map", map_]
    if skill != "idle":
        args += ["--autoplay", "--autoplay-skill", skill]
    try:
        done = subprocess.run(args, capture_output=True, text=True, timeout=limit * 3 + 60)
    except subprocess.TimeoutExpired:
        return "crash", 0.0, 0.0
    result, timing = RESULT.findall(done.stdout), RUN.findall(done.stdout)
    seconds, health = (float(timing[-1][0]), float(timing[-1][1])) if timing else (0.0, 0.0)
    if done.returncode not in (0, 3) or not result:
        return "crash", seconds, health
    return result[-1][0], seconds, health
