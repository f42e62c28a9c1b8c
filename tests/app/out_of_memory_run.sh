#!/bin/sh
# A file too large for the memory the tool may use ends its own run with the
# out-of-memory fault; the next file is still analysed.
# usage: out_of_memory_run.sh QUENZO_BATCH EXAMPLE_PROJECT
set -u
batch=$1
example=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
awk 'BEGIN {
  n = 3000000
  printf "title\r\nclient\r\njob\r\nMW-1\r\n     H        Le       Lw       rc       rw       n\r\n"
  printf "20 5 10 0.0833 0.333 0\r\nreadings\r\n%d\r\nTime (min) Y (ft) Weight\r\n", n
  for (i = 1; i <= n; i++) printf "%d %.12g 1\r\n", i, 2 * exp(-0.00001 * i)
}' > "$folder/big.in"
ulimit -v 300000
"$batch" "$folder/big.in" "$example" 2>/dev/null
echo "status $?"
