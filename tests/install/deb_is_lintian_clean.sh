#!/usr/bin/env bash
# The .deb as a Debian maintainer would take it: built by cpack from BUILD_DIR and checked by
# lintian, which must report no error and no warning (its output is printed either way).
# Installs lintian when it is missing, as the other test set-ups do.
# usage: deb_is_lintian_clean.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
if ! command -v lintian >/dev/null; then
  echo "deb_is_lintian_clean: installing lintian"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends lintian
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack --config "$build/CPackConfig.cmake" >cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
deb=$(ls "$work"/hexpop_*.deb)
echo "lintian $(basename "$deb"):"
# Root runs are what this machine has; lintian only says it would rather not.
lintian --fail-on error,warning --color never "$deb" 2> >(grep -v 'running with root privileges' >&2) &&
  echo "lintian: no error, no warning"
