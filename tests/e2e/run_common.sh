# Sourced by the run_*.sh drivers after they set $data and check_args: the failure report and
# the closing check of what the run left in the store and the event log.

# Runs the command (the game and its options) with its output logged in the data folder; sets
# $code and $line (the last result line) and prints both.
play() {
  "$@" >"$data/stdout.log" 2>"$data/stderr.log"
  code=$?
  line=$(grep '^result: ' "$data/stdout.log" | tail -1)
  echo "exit code $code; $line"
}

fail() {
  echo "FAIL: $*"
  echo "--- last lines of the log ($data/stderr.log):"
  tail -n 25 "$data/stderr.log"
  exit 1
}

# Checks the store and event log with check_run.py when options were given, then passes.
check_and_pass() {
  if [ ${#check_args[@]} -gt 0 ]; then
    python3 "$(dirname "$0")/check_run.py" --data-dir "$data" "${check_args[@]}" || fail "store or event log"
  fi
  echo PASS
}
