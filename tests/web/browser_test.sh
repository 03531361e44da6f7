#!/usr/bin/env bash
# The page of scripts/web in Debian's chromium, headless (tests/web/browser_test.js).
#   tests/web/browser_test.sh WEB_BUILD NATIVE_BUILD
# Installs playwright-core from npm into WEB_BUILD/pw on first use (it drives
# the machine's chromium; it downloads no browser of its own).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
web="$(cd "$1" && pwd)"
native="$(cd "$2" && pwd)"
version=1.66.1
if [ "$(node -p "try { require('$web/pw/node_modules/playwright-core/package.json').version } catch (e) { '' }")" != "$version" ]; then
  npm install --prefix "$web/pw" --no-audit --no-fund --no-save --loglevel=error "playwright-core@$version"
fi
exec node "$root/tests/web/browser_test.js" "$web/bin" "$native" "$web/pw"
