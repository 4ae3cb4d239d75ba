#!/usr/bin/env bash
# The daily reward across three launches of the real game on one data folder, with the wall clock
# pinned: claim on a fresh store, come back an hour later (nothing to claim), then 23 hours
# after the claim (day 2). After each run the store must hold the expected balance.
#   run_daily.sh GAME DATA_DIR SCRIPT_DIR
set -u
game=$1 data=$2 scripts=$3
check="$(dirname "$0")/check_run.py"
rm -rf "$data"
mkdir -p "$data"
run() {  # run <script> <wall clock> <check options...>
  local script=$1 clock=$2
  shift 2
  "$game" --headless --seed 1 --data-dir "$data" --exit-on-result --wall-clock "$clock" \
    --input-script "$scripts/$script" >"$data/stdout.log" 2>"$data/stderr.log"
  local code=$?
  if [ $code -ne 0 ] || ! grep -q '^result: none' "$data/stdout.log"; then
    echo "FAIL: $script exited $code"
    tail -n 25 "$data/stderr.log"
    exit 1
  fi
  python3 "$check" --data-dir "$data" "$@" || { echo "FAIL: store after $script"; exit 1; }
  if grep -E '(warning|error):' "$data/stderr.log"; then echo "FAIL: $script logged a warning"; exit 1; fi
  echo "ok: $script at $clock"
}
run daily_reward_claim.txt 2026-12-24T10:00:00+01:00 \
  --pref Cash=100 --pref musicvolume=1 --pref sfxvolume=1 --pref AutoShoot=1 --pref Claimed0=true \
  --pref Next_Reward_Index=1 --pref Reward_Claim_Datetime=2026-12-24T10:00:00+01:00
run daily_reward_again.txt 2026-12-24T11:00:00+01:00 --pref Cash=100 --pref Claimed1=absent
run daily_reward_next_day.txt 2026-12-25T09:00:00+01:00 --pref Cash=250 --pref Claimed1=true
echo PASS
