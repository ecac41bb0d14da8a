# Shared set-up for ./run, ./test and .ci/run: installs the Debian packages that
# debian-packages.txt lists and are missing, and configures and builds a tree.
# Sourced, not run.

TRIAGON_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

triagon_missing_packages() {
  local pkg missing=()
  while read -r pkg; do
    pkg=${pkg%%#*}
    pkg=${pkg//[[:space:]]/}
    [ -n "$pkg" ] || continue
    if [ "$(dpkg-query -W -f='${db:Status-Status}' "$pkg" 2>/dev/null)" != installed ]; then
      missing+=("$pkg")
    fi
  done <"$TRIAGON_ROOT/debian-packages.txt"
  if [ "${#missing[@]}" -gt 0 ]; then
    printf '%s\n' "${missing[@]}"
  fi
}

triagon_install_packages() {
  local missing
  mapfile -t missing < <(triagon_missing_packages)
  [ "${#missing[@]}" -gt 0 ] || return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# triagon_build DIR [extra cmake arguments...]
# Our own trees treat warnings as errors; a later argument may turn that off. Where ccache is
# installed it keeps the objects of every tree and clone: paths below the source folder are
# taken as relative, so a fresh clone in another folder finds what an earlier one compiled.
# Where lld is installed it links.
triagon_build() {
  local dir=$1
  shift
  local tools=()
  if command -v ccache >/dev/null; then
    tools=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    export CCACHE_BASEDIR="$TRIAGON_ROOT" CCACHE_NOHASHDIR=1
    # Qt Test's source folder of a test, on its compile line but unused (tests/CMakeLists.txt).
    export CCACHE_IGNOREOPTIONS="-DQT_TESTCASE_SOURCEDIR=*"
  fi
  # lld links a test in a fraction of GNU ld's time, so a one-line change relinks quickly.
  if command -v ld.lld >/dev/null; then
    tools+=(-DTRIAGON_LINKER=lld)
  fi
  cmake -S "$TRIAGON_ROOT" -B "$dir" -G Ninja -DTRIAGON_WERROR=ON "${tools[@]}" "$@" >/dev/null
  cmake --build "$dir"
}
