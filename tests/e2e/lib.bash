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
