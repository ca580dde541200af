#!/usr/bin/env bash
# The README's lists of options are the program's own help, word for word.
set -u
binary=$1
root=$2
source "$(dirname "$0")/lib.bash"

# readme_block HEADING: the first fenced block under that heading of the README.
readme_block() {
  awk -v heading="$1" '
    $0 == heading { found = 1; next }
    found && /^```/ { if (inside) exit; inside = 1; next }
    found && inside { print }
  ' "$root/README.md"
}

compare() { # heading, then the arguments that print the help
  local heading=$1
  shift
  expect_exit 0 "$binary" "$@"
  readme_block "$heading" >"$work/readme"
  diff -u "$work/readme" "$out" >"$work/diff" ||
    fail "the block under '$heading' is not 'tumbrelix $*':$(printf '\n')$(cat "$work/diff")"
}

compare "## Command line" --help
compare "## Tuning the goal table" simulate --help
finish
