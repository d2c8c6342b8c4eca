#!/usr/bin/env bash
# Runs one tool case: a file of "key: value" lines.
#   command: the command line, with $BIN for the build folder
#   exit: the exit code expected
# followed by a line "---" and the exact output expected (stdout and stderr merged).
set -u
case_file=$1
export BIN=$2
command=$(sed -n 's/^command: //p' "$case_file")
want_exit=$(sed -n 's/^exit: //p' "$case_file")
expected=$(sed '1,/^---$/d' "$case_file")
actual=$(eval "$command" 2>&1)
got_exit=$?
status=0
if [ "$got_exit" != "${want_exit:-0}" ]; then
  echo "exit code $got_exit, expected ${want_exit:-0}"
  status=1
fi
if [ "$actual" != "$expected" ]; then
  echo "output differs (expected < > actual):"
  diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual")
  status=1
fi
exit $status
