#!/usr/bin/env bash
# Builds the host and computes a sample return. Usage: scripts/run-example.sh [RETURN.json]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target kvtax
./build/host/kvtax compute "${1:-examples/single_employee.json}"
