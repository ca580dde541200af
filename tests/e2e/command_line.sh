#!/usr/bin/env bash
# The program's command line: help, version, mistakes, and a plain headless run.
set -u
binary=$1
source "$(dirname "$0")/lib.bash"

expect_exit 0 "$binary" --help
grep -q -- "--headless" "$out" || fail "--help lists the options"
expect_exit 0 "$binary" --version
grep -qE "^tumbrelix [0-9]+\.[0-9]+\.[0-9]+$" "$out" || fail "--version prints the version"

for bad in "--frames" "--frames -1" "--frames ten" "--seed x" "--bogus" "extra"; do
  # shellcheck disable=SC2086
  expect_exit 2 "$binary" $bad
  grep -q "tumbrelix:" "$err" || fail "'$bad' explains the mistake"
done

expect_exit 0 "$binary" --headless --frames 10 --store "$work/store.sqlite"
if grep -q "^\[error\]" "$err"; then fail "a plain run logs no error"; fi
finish
