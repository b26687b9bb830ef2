#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Rename in place side by side, alternating, each on a fresh copy of SRC with
# `sync` before it:  rename_rounds.sh SRC ROUNDS NAME=COMMAND...
# COMMAND is run with the fresh folder as its last argument (exiv2 takes
# FOLDER/*.jpg: give it as  exiv2=exiv2-glob). Prints "name seconds" per run.
set -eu
src=$1; rounds=$2; shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/rename_rounds.XXXXXX")
trap 'rm -rf "$work"' EXIT
i=0
while [ "$i" -lt "$rounds" ]; do
  for entry in "$@"; do
    name=${entry%%=*}; cmd=${entry#*=}
    rm -rf "$work/d"; cp -r "$src" "$work/d"; sync
    start=$(date +%s.%N)
    if [ "$cmd" = exiv2-glob ]; then
      exiv2 -r '%Y%m%d_%H%M%S_:basename:' -k mv "$work/d"/*.jpg >/dev/null 2>&1 || true
    else
      $cmd "$work/d" >/dev/null 2>&1
    fi
    end=$(date +%s.%N)
    echo "$name $(echo "$end - $start" | bc)"
  done
  i=$((i + 1))
done
