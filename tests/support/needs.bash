# needs TOOL: goes on when TOOL is installed; else skips the check (status 77),
# except under CI, which installs every tool the checks use and fails instead.
needs() {
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "${CI:-}" = true ]; then
    echo "$1 is missing (.ci/run installs it)" >&2
    exit 1
  fi
  echo "skipped: $1 is not installed" >&2
  exit 77
}
