#!/usr/bin/env bash
# Installs the Debian packages that ZEM needs, where they are missing. The profile says for what:
#   setup.sh run    building and running the programs (compiler, CMake, pkg-config, ncursesw,
#                   cairo and pango with a DejaVu font for PDF reports, CLI11, nlohmann-json)
#   setup.sh test   that and everything the tests, benchmarks and fuzz targets need (default)
#   setup.sh --check PROFILE   installs nothing: succeeds when the profile's packages are there
# As root it runs apt-get; otherwise it prints the apt-get line to run and fails.
set -euo pipefail

run_packages=(
  build-essential cmake pkg-config
  libncurses-dev
  libcairo2-dev libpango1.0-dev fonts-dejavu-core
  libcli11-dev nlohmann-json3-dev
)
test_packages=(
  libvterm-dev
  poppler-utils
  libgtest-dev libgmock-dev
  libbenchmark-dev
  clang libclang-rt-dev
)

usage() {
  echo "usage: $0 [--check] [run|test]" >&2
  exit 2
}

check_only=false
if [ "${1:-}" = "--check" ]; then
  check_only=true
  shift
fi
[ $# -le 1 ] || usage
case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0
$check_only && exit 1

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  $line
else
  echo "ZEM needs these Debian packages: ${missing[*]}" >&2
  echo "Install them as root with:" >&2
  echo "  sudo apt-get update && sudo $line" >&2
  exit 1
fi
