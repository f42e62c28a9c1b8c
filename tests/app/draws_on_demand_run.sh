#!/bin/sh
# The batch tool links no Qt: a run that draws nothing never loads it, and a
# run with --plot loads the drawing library beside the tool and Qt with it.
# Usage: draws_on_demand_run.sh QUENZO_BATCH EXAMPLE.qz2
set -eu
batch=$1
example=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if readelf -d "$batch" | grep NEEDED | grep -i 'qt'; then
  echo "the tool links Qt"; exit 1
fi
LD_DEBUG=libs "$batch" "$example" >/dev/null 2>"$work/plain"
if grep -i 'libQt' "$work/plain" | grep -q 'calling init'; then
  echo "a run that draws nothing loaded Qt"; exit 1
fi
LD_DEBUG=libs "$batch" --plot "$work/plot.png" "$example" >/dev/null 2>"$work/drawing"
grep -q 'calling init: .*/lib/quenzo/quenzo-drawing.so' "$work/drawing"
grep -q 'calling init: .*libQt6Gui' "$work/drawing"
test -s "$work/plot.png"
echo "draws on demand"
