#!/bin/sh
# The batch tool under a German locale, whose decimal separator is a comma:
# its line with the fit statistics, its JSON, the results file, the plot, the report, the saved
# project, the site's table and the site's report are byte for byte those of
# a run in the C locale, and the project saves as it was read.  Usage: comma_locale_run.sh QUENZO_BATCH EXAMPLE.qz2
set -eu
batch=$1
example=$2
locale_name=de_DE.UTF-8
if ! locale -a 2>/dev/null | grep -qix 'de_DE.utf8'; then
  echo "$locale_name is not installed"
  [ -n "${QUENZO_REQUIRE_TEST_LOCALE:-}" ] && exit 1
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for name in C "$locale_name"; do
  mkdir "$work/$name"
  for json in "" --json; do
    LC_ALL=$name "$batch" $json --stats --results "$work/$name/run.res" --plot "$work/$name/plot.svg" \
      --report "$work/$name/report.pdf" --save "$work/$name/saved.qz2" \
      --table "$work/$name/table.csv" --site-report "$work/$name/site.pdf" "$example" \
      >>"$work/$name/lines"
  done
done
cat "$work/$locale_name/lines"
for file in lines run.res plot.svg report.pdf saved.qz2 table.csv site.pdf; do
  cmp "$work/C/$file" "$work/$locale_name/$file"
done
cmp "$example" "$work/$locale_name/saved.qz2"
grep -q '"k_cm_per_s":0.000944' "$work/$locale_name/lines"
grep -q ',0.816074497357283,0.0009445306682375961,m/day,' "$work/$locale_name/table.csv"
echo "same bytes in both locales"
