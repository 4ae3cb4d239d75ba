#!/usr/bin/env python3
"""Checks what a finished run left in its data folder: preference-store values (prefs.db) and
analytics events (events.jsonl)."""
import argparse
import json
import os
import sqlite3
import sys


def reward(spec):
    """TABLE_FILE:FIELD:LEVEL:TIMES -> TIMES x the level's entry of FIELD in that table."""
    path, field, level, times = spec.rsplit(":", 3)
    with open(path) as f:
        found = []

        def walk(o):
            if isinstance(o, dict):
                for k, v in o.items():
                    if k == field and isinstance(v, list):
                        found.append(v)
                    walk(v)
            elif isinstance(o, list):
                for x in o:
                    walk(x)

        walk(json.load(f))
    if not found:
        sys.exit(f"no '{field}' list in {path}")
    return found[0][int(level) - 1] * int(times)


def log_problems(data_dir, wanted_lines, no_warnings, unwanted_lines=()):
    lines = []
    for name in ("stdout.log", "stderr.log"):
        path = os.path.join(data_dir, name)
        if os.path.exists(path):
            with open(path) as f:
                lines += f.read().splitlines()
    problems = [f'no log line with "{text}"' for text in wanted_lines if not any(text in line for line in lines)]
    problems += [f'a log line with "{text}"' for text in unwanted_lines if any(text in line for line in lines)]
    if no_warnings:
        problems += [f"log: {line}" for line in lines if line.startswith(("warning:", "error:"))]
    return problems


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--data-dir", required=True)
    p.add_argument("--pref", action="append", default=[], help="KEY=VALUE[|VALUE...] ('absent' for no row)")
    p.add_argument("--pref-reward", action="append", default=[], help="KEY=TABLE:FIELD:LEVEL:TIMES")
    p.add_argument("--pref-at-least", action="append", default=[], help="KEY=N: a stored number of at least N")
    p.add_argument("--event", action="append", default=[], help="KIND:NAME that must be in the log")
    p.add_argument("--no-event", action="append", default=[], help="KIND:NAME that must not be")
    p.add_argument("--log-line", action="append", default=[], help="text some line of the run's log must contain")
    p.add_argument("--no-log-line", action="append", default=[], help="text no line of the run's log may contain")
    p.add_argument("--no-warnings", action="store_true", help="the run's log has no warning: or error: line")
    a = p.parse_args()

    db = os.path.join(a.data_dir, "prefs.db")
    prefs = {}
    if os.path.exists(db):
        con = sqlite3.connect(f"file:{db}?mode=ro", uri=True)
        prefs = {k: v for k, v in con.execute("SELECT key, value FROM prefs")}
        con.close()
    wanted = [tuple(s.split("=", 1)) for s in a.pref]
    wanted += [(k, str(reward(v))) for k, v in (s.split("=", 1) for s in a.pref_reward)]

    events = []
    log = os.path.join(a.data_dir, "events.jsonl")
    if os.path.exists(log):
        with open(log) as f:
            events = [json.loads(line) for line in f if line.strip()]
    seen = {(e.get("kind"), e.get("name")) for e in events}

    problems = []
    for key, value in wanted:
        have = prefs.get(key)
        # Alternatives are separated by '|'; 'absent' stands for no row.
        options = value.split("|")
        shown = "absent" if have is None else str(have)
        if shown not in options:
            problems.append(f'"{key}" = {shown}, expected {" or ".join(options)}')
    for key, least in (s.split("=", 1) for s in a.pref_at_least):
        have = prefs.get(key)
        if have is None or float(have) < float(least):
            problems.append(f'"{key}" = {"absent" if have is None else have}, expected at least {least}')
    for spec in a.event:
        if tuple(spec.split(":", 1)) not in seen:
            problems.append(f"no event {spec}")
    for spec in a.no_event:
        if tuple(spec.split(":", 1)) in seen:
            problems.append(f"unexpected event {spec}")
    problems += log_problems(a.data_dir, a.log_line, a.no_warnings, a.no_log_line)
    for msg in problems:
        print("  " + msg)
    if problems:
        print(f"  events: {sorted(seen)}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
