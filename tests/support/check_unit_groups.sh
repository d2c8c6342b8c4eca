#!/usr/bin/env bash
# Every test suite in the unit test program belongs to exactly one ctest group, so
# none is left out of `make test` and none runs twice.
#   check_unit_groups.sh TEST_PROGRAM GROUPS_FILE   (lines "GROUP SUITE")
set -u
program=$1
groups=$2
# Suites as the program lists them: "Suite." or "Prefix/Suite." lines, parameters dropped.
listed=$("$program" --gtest_list_tests | grep -E '^[A-Za-z0-9_/]+\.( |$)' | sed -E 's/\. *.*$//; s|^[^/]*/||' | sort -u)
grouped=$(awk '{print $2}' "$groups" | sort)
status=0
missing=$(comm -23 <(echo "$listed") <(echo "$grouped" | sort -u))
[ -z "$missing" ] || { echo "suites in no group (declared in a way the grouping does not read):"; echo "$missing"; status=1; }
twice=$(echo "$grouped" | uniq -d)
[ -z "$twice" ] || { echo "suites in two groups (they would run twice):"; echo "$twice"; status=1; }
stale=$(comm -13 <(echo "$listed") <(echo "$grouped" | sort -u))
[ -z "$stale" ] || { echo "groups name suites the program does not hold:"; echo "$stale"; status=1; }
[ $status = 0 ] && echo "$(echo "$listed" | wc -l) suites in $(awk '{print $1}' "$groups" | sort -u | wc -l) groups"
exit $status
