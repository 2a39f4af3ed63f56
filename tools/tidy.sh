#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the given sources or over all of them.
# Usage: [JOBS=N] tools/tidy.sh [FILE.cpp...]
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")

if (($# > 0)); then
    sources=$(realpath -e -- "$@")
else
    sources=$(find "$root"/{src,tests,tools} -name '*.cpp')
fi

cd "$root"
source tools/packages.sh
install_missing "${game_packages[@]}" libgtest-dev clang-tidy

# The sources need their compile commands and the catalog of assets, but nothing rendered.
cmake --preset release -DREADYDECK_TESTS=ON >/dev/null
cmake --build --preset release --target generated/assets.hpp >/dev/null

# The count that is filtered out is of warnings in system headers, which are never shown.
xargs -d '\n' -n 1 -P "${JOBS:-$(nproc)}" clang-tidy -p build/release --quiet <<<"$sources" 2>&1 |
    sed -E '/^[0-9]+ warnings? generated\.$/d'
echo "clang-tidy found nothing"
