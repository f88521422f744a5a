#!/usr/bin/env bash
# Checks that every C++ source is formatted as .clang-format says, and runs clang-tidy over src/, tests/ and
# tools/ with warnings as errors. Arguments are paths to lint instead of the whole tree: folders, sources, or
# headers, which clang-tidy reads through a source that includes them. A path that holds no source fails.
# LINT_JOBS caps the parallel clang-tidy runs.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
paths=()
for path in "$@"; do paths+=("$(realpath -m -- "$path")"); done
cd "$root"
for tool in clang-format clang-tidy; do
  command -v "$tool" >/dev/null || { echo "lint: $tool is missing; install tools/dev-packages.txt" >&2; exit 1; }
done

# clang-tidy cannot read GCC's precompiled header, so it has a compilation database of its own without one,
# configured afresh each time so that it lists every source there is now. Nothing is built there.
database=$root/build-lint
mkdir -p "$database"
cmake -S "$root" -B "$database" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON \
  -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >"$database/configure.log" || { cat "$database/configure.log"; exit 1; }
declare -A built
while IFS= read -r unit; do built[$unit]=1; done < <(sed -n 's/^ *"file": *"\(.*\)",\{0,1\}$/\1/p' \
  "$database/compile_commands.json")

# A header is known by the path it is included as, from src/, tests/ or tools/.
included_as() {
  local file=${1#"$root"/}
  echo "${file#*/}"
}

# including_source HEADER: a source of the build that reads the header: its own source if it has one, else
# one that includes it, directly if any does.
including_source() {
  local level=("$1") next header file
  local -A seen=(["$1"]=1)
  while ((${#level[@]})); do
    for header in "${level[@]}"; do
      [[ -z ${built[${header%.h}.cpp]:-} ]] || { echo "${header%.h}.cpp"; return; }
    done
    next=()
    for header in "${level[@]}"; do
      while IFS= read -r file; do
        [[ -z ${seen[$file]:-} ]] || continue
        seen[$file]=1
        [[ -z ${built[$file]:-} ]] || { echo "$file"; return; }
        [[ $file != *.h ]] || next+=("$file")
      done < <(grep -rlF --include='*.cpp' --include='*.h' "#include \"$(included_as "$header")\"" \
        "$root/src" "$root/tests" "$root/tools" | sort)
    done
    level=("${next[@]}")
  done
  return 1
}

# What clang-tidy reads: each a source, and the header it stands for, if any.
units=() headers=() faults=0 tidied=("${paths[@]}")
((${#tidied[@]})) || tidied=("$root/src" "$root/tests" "$root/tools")
for path in "${tidied[@]}"; do
  found=0
  if [[ $path != "$root" && $path != "$root"/* ]]; then
    echo "lint: $path is outside the repository" >&2
  elif [[ -d $path ]]; then
    while IFS= read -r unit; do
      units+=("$unit") headers+=("") found=1
    done < <(printf '%s\n' "${!built[@]}" | grep -F "${path%/}/" | sort)
    ((found)) || echo "lint: $path holds no source of the build" >&2
  elif [[ -n ${built[$path]:-} ]]; then
    units+=("$path") headers+=("") found=1
  elif [[ $path == *.h && -f $path ]]; then
    if unit=$(including_source "$path"); then
      units+=("$unit") headers+=("$path") found=1
    else
      echo "lint: no source of the build includes $path" >&2
    fi
  else
    echo "lint: $path is no source of the build, nor a folder or header that holds one" >&2
  fi
  ((found)) || faults=1
done
((faults == 0)) || exit 1
# The sources that git keeps or would keep, as they are in the working tree, below the paths.
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- "${paths[@]}" |
  grep -E '\.(cpp|h)$' | sort -u | while IFS= read -r file; do [[ ! -f $file ]] || echo "$file"; done)

# The slowest first, as they took last time, so that none is left running alone at the end; new ones before
# all, the longest of them first, since length is the best guess there is before a first run.
declare -A took
if [[ -f $database/tidy-times.txt ]]; then
  while read -r seconds _ _ unit; do took[$unit]=$seconds; done <"$database/tidy-times.txt"
fi
mapfile -t order < <(for i in "${!units[@]}"; do
  echo "${took[${units[i]#"$root"/}]:-$((1000000000 + $(stat -c %s "${units[i]}")))} $i"
done | sort -s -g -r -k 1,1 | awk '{ print $2 }')

((${#sources[@]} == 0)) || clang-format --dry-run -Werror "${sources[@]}"
echo "lint: ${#sources[@]} files formatted" >&2

# tidy UNIT HEADER INDEX: clang-tidy on a source, or only on the header it stands for, into the log of that
# index; notes the seconds it took, its exit status and the source.
now() { echo "${EPOCHREALTIME//[.,]/}"; }
tidy() {
  local start status=0 filter=() took
  start=$(now)
  [[ -z $2 ]] || filter=("--line-filter=[{\"name\":\"$2\"}]")
  # The compiler's flags that clang does not know (-Wno-restrict) are let pass.
  clang-tidy --quiet -p "$database" --extra-arg=-Wno-unknown-warning-option "${filter[@]}" "$1" \
    >"$logs/$3.log" 2>&1 || status=$?
  took=$(($(now) - start))
  echo "$((took / 1000000)).$((took / 100000 % 10)) $status $3 ${1#"$root"/}" >"$logs/$3.done"
}

logs=$database/tidy
rm -rf "$logs" && mkdir -p "$logs"
parallel=${LINT_JOBS:-$(parallel_jobs)} all=${#units[@]} started=0 finished=0 shown=0 start=$SECONDS
# On a terminal one line counts every file; in a log, a line for every tenth of them.
progress() {
  if [[ -t 2 ]]; then
    printf '\rlint: clang-tidy: %d of %d files, %d s' "$finished" "$all" $((SECONDS - start)) >&2
    ((finished < all)) || echo >&2
  elif ((finished * 10 / all > shown)); then
    shown=$((finished * 10 / all))
    echo "lint: clang-tidy: $finished of $all files, $((SECONDS - start)) s" >&2
  fi
}
for i in "${order[@]}"; do
  if ((started - finished >= parallel)); then
    wait -n
    ((++finished))
    progress
  fi
  tidy "${units[i]}" "${headers[i]}" "$i" &
  ((++started))
done
while ((finished < all)); do
  wait -n
  ((++finished))
  progress
done

cat "$logs"/*.done | sort -g -r -k 1,1 >"$logs/times.txt"
slowest=$(head -n 5 "$logs/times.txt" | awk '{ printf "%s%s %.0f s", (NR > 1 ? ", " : ""), $4, $1 }')
echo "lint: the slowest: $slowest" >&2
# Seconds, status, log and source of every file timed, the latest first.
{ cat "$logs/times.txt"; cat "$database/tidy-times.txt" 2>/dev/null || true; } | awk '!seen[$4]++' \
  >"$database/tidy-times.new"
mv "$database/tidy-times.new" "$database/tidy-times.txt"
failed=$(awk '$2 != 0 { print $4, $3 }' "$logs/times.txt" | sort | awk '{ print $2 }')
if [[ -n $failed ]]; then
  for i in $failed; do cat "$logs/$i.log"; done | sed 's/\x1b\[[0-9;]*m//g' |
    grep -v -e 'warnings\? generated\.$' -e '^Suppressed [0-9]* warnings' -e '^Use -header-filter' || true
  echo "lint: clang-tidy found the faults above" >&2
  exit 1
fi
echo "lint: clang-tidy passed ${all} files in $((SECONDS - start)) s" >&2
