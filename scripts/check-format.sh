#!/usr/bin/env bash
# Fails when a C++ file of the tree differs from what clang-format makes of it with the project's
# .clang-format (clang-format --dry-run -Werror). Checks the tracked .cpp and .h files of platform/,
# kv_federal/, host/, tests/, bench/ and fuzz/; the generated tables (.inc, .def) are left out.
# Usage: scripts/check-format.sh [FILE...]   (default: every such file)
# scripts/test.sh runs it when KV_CHECK_FORMAT=1; ctest registers it as "format" when configured
# with -DKV_CHECK_FORMAT=ON.
set -euo pipefail
cd "$(dirname "$0")/.."
cf=${CLANG_FORMAT:-}
if [ -z "$cf" ]; then
  for c in clang-format clang-format-19 clang-format-18 clang-format-17 clang-format-16 clang-format-15 clang-format-14; do
    if command -v "$c" >/dev/null; then cf=$c; break; fi
  done
fi
[ -n "$cf" ] || { echo "check-format: clang-format not found (scripts/deps.sh installs it)" >&2; exit 1; }

if [ $# -gt 0 ]; then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- 'platform/*.cpp' 'platform/*.h' 'kv_federal/*.cpp' 'kv_federal/*.h' \
                         'host/*.cpp' 'host/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h' \
                         'fuzz/*.cpp' 'fuzz/*.h')
fi
[ ${#files[@]} -gt 0 ] || { echo "check-format: no files"; exit 0; }
if printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "${KV_JOBS:-4}" "$cf" --dry-run -Werror --style=file \
     2>/tmp/check-format.$$; then
  rm -f /tmp/check-format.$$
  echo "check-format: ${#files[@]} files formatted"
else
  grep -E '^[^ ].*: error:' /tmp/check-format.$$ | sed -E 's/:[0-9]+:[0-9]+: error:.*//' | sort | uniq -c \
    | awk '{print $2 " (" $1 " places)"}'
  n=$(grep -cE '^[^ ].*: error:' /tmp/check-format.$$ || true)
  rm -f /tmp/check-format.$$
  echo "check-format: $n places differ from .clang-format (clang-format -i the files above)" >&2
  exit 1
fi
