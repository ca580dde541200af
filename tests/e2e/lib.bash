# Shared helpers of the end-to-end tests: a scratch folder and checks of a program run.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out="$work/stdout"
err="$work/stderr"
failures=0

fail() {
  echo "FAILED: $*" >&2
  echo "--- stderr of the last run:" >&2
  head -c 4000 "$err" >&2
  failures=$((failures + 1))
}

# expect_exit CODE COMMAND...: runs the command, keeping its output in $out and $err.
expect_exit() {
  local expected=$1
  shift
  "$@" >"$out" 2>"$err"
  local code=$?
  [ "$code" -eq "$expected" ] || fail "'$*' exited $code, expected $expected"
}

# own_x_server SCREEN COMMAND...: runs COMMAND on a virtual X server of its own (SCREEN as
# Xvfb's -screen takes it, e.g. 600x900x24). The server picks a free display itself
# (-displayfd): tests choosing one by lock files at once, as xvfb-run -a does, can share a
# display, where a second window manager gives up and one test reads the other's clipboard.
own_x_server() {
  local screen=$1 number="$work/display" display status
  shift
  : >"$number"
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$number" 2>>"$err" &
  local server=$!
  for _ in $(seq 200); do [ -s "$number" ] && break; sleep 0.05; done
  display=$(head -n 1 "$number")
  if [ -z "$display" ]; then
    kill "$server" 2>/dev/null
    return 1
  fi
  DISPLAY=":$display" "$@"
  status=$?
  kill "$server"
  wait "$server" 2>/dev/null
  return "$status"
}

# check PYTHON-CONDITION DESCRIPTION: on the closing report in $report, bound to r.
check() {
  python3 -c "import json,sys; r=json.loads(sys.argv[1]); sys.exit(0 if ($1) else 1)" "$report" \
    || fail "$2: $report"
}

finish() {
  [ "$failures" -eq 0 ] && echo "passed" && exit 0
  echo "$failures check(s) failed" >&2
  exit 1
}
