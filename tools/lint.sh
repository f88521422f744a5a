#!/usr/bin/env bash
# Checks that every C++ source is formatted as .clang-format says, and runs clang-tidy over src/ with warnings
# as errors. Arguments are paths to lint instead of all of src/. LINT_JOBS caps the parallel clang-tidy runs.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
cd "$root"
for tool in clang-format run-clang-tidy; do
  command -v "$tool" >/dev/null || { echo "lint: $tool is missing; install tools/dev-packages.txt" >&2; exit 1; }
done

mapfile -t sources < <(git ls-files -- '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
echo "lint: ${#sources[@]} files formatted" >&2

# clang-tidy cannot read GCC's precompiled header, so it has a compilation database of its own without one,
# configured afresh each time so that it lists every source there is now. Nothing is built there.
database=$root/build-lint
mkdir -p "$database"
cmake -S "$root" -B "$database" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$database/configure.log" || { cat "$database/configure.log"; exit 1; }
start=$SECONDS
# The compiler's flags that clang does not know (-Wno-restrict) are let pass.
run-clang-tidy -quiet -p "$database" -j "${LINT_JOBS:-$(parallel_jobs)}" -extra-arg=-Wno-unknown-warning-option \
  "${@:-$root/src/}" >"$database/tidy.log" 2>&1 || {
  sed 's/\x1b\[[0-9;]*m//g' "$database/tidy.log" |
    grep -v -e '^clang-tidy' -e 'warnings generated' -e '^Suppressed' -e '^Use -header-filter'
  echo "lint: clang-tidy found the faults above" >&2
  exit 1
}
echo "lint: clang-tidy passed in $((SECONDS - start)) s" >&2
