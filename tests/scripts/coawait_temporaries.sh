#!/usr/bin/env bash
# g++ 12 destroys a lambda temporary twice when it sits inside a co_await expression that suspends
# and its captures have destructors. Inside co_await, lambdas capture nothing, `this` or references;
# anything else is named first (`auto wait = WaitUntil([w] {...}); co_await wait;`).
set -euo pipefail
root=$1
bad=$(grep -rnE 'co_await[^;]*\[[^]]*\]\s*(\(|\{)' "$root/src" "$root/engine" "$root/tests" --include='*.cpp' --include='*.h' \
  | grep -vE 'co_await[^;]*\[(|this|&|&[A-Za-z_][A-Za-z0-9_]*(, *&[A-Za-z_][A-Za-z0-9_]*)*)\]\s*(\(|\{)' || true)
if [ -n "$bad" ]; then
  echo "lambda with captures inside a co_await expression (name the awaiter first):"
  echo "$bad"
  exit 1
fi
