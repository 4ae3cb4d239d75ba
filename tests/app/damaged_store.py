#!/usr/bin/env python3
"""Every kind of damaged store, one row each: the game starts and wins a level, only the bad keys
fall back to their defaults, and at most one line says what was reset.
    damaged_store.py GAME WORK_DIR"""
import math
import os
import shutil
import sqlite3
import subprocess
import sys

GAME, WORK = sys.argv[1], sys.argv[2]
SCHEMA = ("CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL "
          "CHECK(kind IN ('int','float','string')), value NOT NULL)")
# The player's progress every row starts from; a row spoils some of it.
GOOD = {"Unlock": ("int", 3), "Cash": ("int", 500), "totalKill": ("int", 7), "Tutorial": ("string", "Done"),
        "TouchSens": ("float", 3.5), "TouchChange": ("int", 1), "PlayerMove_Speed": ("float", 6.0),
        "SettingChange": ("int", 1)}
INT_MAX = 2**31 - 1


BARE_SCHEMA = "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind, value)"
TEXT_SCHEMA = "CREATE TABLE prefs(Key VARCHAR(64) PRIMARY KEY, kind VARCHAR(8), value TEXT)"


def write_store(path, rows, schema=SCHEMA):
    with sqlite3.connect(path) as db:
        db.execute(schema)
        db.executemany("INSERT INTO prefs VALUES(?, ?, ?)", [(k, kind, v) for k, (kind, v) in rows.items()])
    db.close()


def good_store(data, schema=SCHEMA, **changed):
    rows = dict(GOOD)
    rows.update(changed)
    write_store(os.path.join(data, "prefs.db"), rows, schema)


def damaged_with_log(data):
    """A store whose last session is still in its write-ahead log, and whose main file is then
    damaged: the log must be set aside with it, not lost."""
    path = os.path.join(data, "prefs.db")
    good_store(data)
    db = sqlite3.connect(path)
    db.execute("PRAGMA journal_mode=WAL")
    db.execute("PRAGMA wal_autocheckpoint=0")
    db.execute("UPDATE prefs SET value = 900 WHERE key = 'Cash'")
    db.commit()
    shutil.copy(path, path + ".snap")
    shutil.copy(path + "-wal", os.path.join(data, "..", "wal.orig"))
    db.close()
    os.replace(path + ".snap", path)
    shutil.copy(os.path.join(data, "..", "wal.orig"), path + "-wal")
    with open(path, "r+b") as f:
        f.write(b"not a database header")


def log_moved_aside(data):
    want = open(os.path.join(data, "..", "wal.orig"), "rb").read()
    logs = [f for f in os.listdir(data) if ".damaged-" in f and f.endswith("-wal")]
    if len(logs) != 1:
        return f"the log was not set aside with the store: {sorted(os.listdir(data))}"
    if open(os.path.join(data, logs[0]), "rb").read() != want:
        return "the log set aside is not the one that was pending"
    return None


def raw_file(data, content):
    with open(os.path.join(data, "prefs.db"), "wb") as f:
        f.write(content)


def truncated(data):
    path = os.path.join(data, "prefs.db")
    good_store(data, **{f"filler{i}": ("string", "x" * 300) for i in range(200)})
    with open(path, "r+b") as f:
        f.truncate(os.path.getsize(path) // 2)


def other_db(data, sql):
    with sqlite3.connect(os.path.join(data, "prefs.db")) as db:
        db.executescript(sql)
    db.close()


# name, setup, expected line (substring, or None for no line), keys that must read their good value
# afterwards (None: the store was replaced), data folder relative to the row's folder.
ROWS = [
    ("an empty file", lambda d: raw_file(d, b""), None, None),
    ("a truncated file", truncated, "is damaged", None),
    ("random bytes", lambda d: raw_file(d, bytes((i * 131 + 7) % 251 for i in range(20000))), "is damaged", None),
    ("a text file", lambda d: raw_file(d, b"Cash=500\nUnlock=3\n" * 100), "is damaged", None),
    ("a missing table", lambda d: other_db(d, "CREATE TABLE scores(name TEXT, points INT)"), "no prefs table", None),
    ("a wrong schema", lambda d: other_db(d, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)"),
     "lacks the column kind", None),
    ("a table keyed by two columns",
     lambda d: other_db(d, "CREATE TABLE prefs(key TEXT, kind TEXT, value, PRIMARY KEY(key, kind))"),
     "not keyed by its key column alone", None),
    ("a value of the wrong kind", lambda d: good_store(d, Cash=("int", "lots")), "under key 'Cash'",
     ["Unlock", "totalKill", "Tutorial", "TouchSens"]),
    ("a negative counter", lambda d: good_store(d, totalKill=("int", -5)), "stored 'totalKill' -5 is out of its range",
     ["Unlock", "Cash", "Tutorial", "TouchSens"]),
    ("a counter at the int limit", lambda d: good_store(d, Cash=("int", INT_MAX)), None,
     ["Unlock", "totalKill", "Tutorial", "TouchSens"]),
    ("a counter past the int limit", lambda d: good_store(d, Cash=("int", 2**40)), "under key 'Cash'",
     ["Unlock", "totalKill", "Tutorial", "TouchSens"]),
    ("a float stored as text", lambda d: good_store(d, TouchSens=("float", "NaN")), "under key 'TouchSens'",
     ["Unlock", "Cash", "totalKill", "PlayerMove_Speed"]),
    ("an infinite float", lambda d: good_store(d, TouchSens=("float", math.inf)), "under key 'TouchSens'",
     ["Unlock", "Cash", "totalKill", "PlayerMove_Speed"]),
    ("a move speed far out of range", lambda d: good_store(d, PlayerMove_Speed=("float", 3e38)),
     "stored 'PlayerMove_Speed'", ["Unlock", "Cash", "totalKill", "TouchSens"]),
    ("a stray journal directory", lambda d: (good_store(d), os.mkdir(os.path.join(d, "prefs.db-journal"))),
     "preferences are kept in memory", "untouched"),
    ("a missing data folder that cannot be made", lambda d: open(os.path.join(d, "file"), "w").close(),
     "preferences are kept in memory", "nothing", "data/file/data"),
]
ROWS += [
    # Declared column types do not matter: the documented shape and other types are read as they are.
    ("the table without declared types", lambda d: good_store(d, schema=BARE_SCHEMA), None, list(GOOD)),
    ("other declared types", lambda d: good_store(d, schema=TEXT_SCHEMA), None, list(GOOD)),
    ("a damaged file with a pending log", damaged_with_log, "is damaged", None, "data", log_moved_aside),
    ("a read-only file", lambda d: (good_store(d), os.chmod(os.path.join(d, "prefs.db"), 0o444)),
     "for this session only", "untouched"),
    ("a read-only data folder", lambda d: (good_store(d), os.chmod(d, 0o555)), "memory", "untouched"),
]


def as_player():
    """Permissions bind no one with root's capabilities, so as root (CI) the game runs without
    them: then a file's mode binds it as it binds a player. The command's prefix."""
    if os.geteuid() != 0:
        return []
    return ["setpriv", "--bounding-set=-all", "--inh-caps=-all", "--"]


def read_store(path):
    with sqlite3.connect(path) as db:
        rows = {k: (kind, v) for k, kind, v in db.execute("SELECT key, kind, value FROM prefs")}
    db.close()
    return rows


def run_row(index, name, setup, want_line, kept, data_rel="data", post_check=None):
    row_dir = os.path.join(WORK, f"row{index}")
    shutil.rmtree(row_dir, ignore_errors=True)
    os.makedirs(os.path.join(row_dir, "data"))
    data = os.path.join(row_dir, data_rel)
    setup(os.path.join(row_dir, "data"))
    before = open(os.path.join(data, "prefs.db"), "rb").read() if kept == "untouched" else None
    run = subprocess.run(as_player() + [GAME, "--headless", "--data-dir", data, "--autoplay", "--exit-on-result",
                          "--max-seconds", "300", "--mode", "Campaign", "--map", "NukeArea", "--level", "1"],
                         capture_output=True, text=True, timeout=300)
    out = run.stdout + run.stderr
    problems = []
    if run.returncode != 0 or "result: victory" not in out:
        problems.append(f"exit {run.returncode}, no victory")
    lines = [l for l in out.splitlines() if "prefs:" in l]
    if want_line is None and lines:
        problems.append(f"unexpected lines {lines}")
    if want_line is not None and (len(lines) != 1 or want_line not in lines[0]):
        problems.append(f"wanted one line with '{want_line}', got {lines}")
    if isinstance(kept, list):
        after = read_store(os.path.join(data, "prefs.db"))
        for key in kept:
            good = GOOD[key][1]
            value = after.get(key, (None, None))[1]
            if isinstance(good, (int, float)) and isinstance(value, str):  # a TEXT column's number
                value = type(good)(float(value))
            # A won level adds its reward and kills to the counters; nothing may be lost.
            ok = value >= good if key in ("Cash", "totalKill") else value == good
            if not ok:
                problems.append(f"'{key}' is {value}, not {good}")
    if kept == "untouched" and open(os.path.join(data, "prefs.db"), "rb").read() != before:
        problems.append("the store was changed")
    if kept == "untouched" and any(".damaged-" in f for f in os.listdir(data)):
        problems.append("the store was moved aside")
    if post_check and (problem := post_check(data)):
        problems.append(problem)
    print(("FAIL " if problems else "ok   ") + name + ("" if not problems else ": " + "; ".join(problems)))
    return not problems


results = [run_row(i, *row) for i, row in enumerate(ROWS)]
failed = results.count(False)
print(f"{len(results) - failed} of {len(results)} damaged stores played on")
sys.exit(1 if failed else 0)
