#!/usr/bin/env bash
# install-npm.sh DIR...
# The npm packages of each folder at the versions its package-lock.json
# pins; a folder is installed again only when its lock file changed. A
# folder whose install fails is left without node_modules (not half
# installed: what looks for a package then finds none and says so), the
# others are still installed, and the exit status is 1.
set -uo pipefail
cd "$(dirname "$0")/.."

failed=()
for dir in "$@"; do
  if cmp -s "$dir/package-lock.json" "$dir/node_modules/.vero-instalado" 2>/dev/null; then continue; fi
  if npm ci --prefix "$dir" --no-audit --no-fund --loglevel=error &&
    cp "$dir/package-lock.json" "$dir/node_modules/.vero-instalado"; then
    continue
  fi
  rm -rf "$dir/node_modules"
  failed+=("$dir")
done
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "npm install failed in: ${failed[*]}" >&2
  exit 1
fi
