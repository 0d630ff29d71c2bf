# What ./play, ./test and .ci/run share. Sourced from the project's root.

fail() {
  echo "$(basename "$0"): $*" >&2
  exit 1
}

# Installs those of scripts/packages.txt that are missing.
install_packages() {
  command -v dpkg-query >/dev/null || fail "this needs Debian 12; scripts/packages.txt lists what another system must provide"
  local installed missing
  installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii *//p' | sort -u)
  missing=$(grep -vE '^(#|$)' scripts/packages.txt | sort -u | comm -23 - <(echo "$installed") | xargs)
  # A Node.js installed from elsewhere brings its own npm, with which Debian's package conflicts.
  if command -v npm >/dev/null; then
    missing=$( (echo "$missing" | tr ' ' '\n' | grep -vx npm || true) | xargs)
  fi
  [ -n "$missing" ] || {
    fetch_npm_packages
    return 0
  }

  local as_root=()
  if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || fail "as root, run: apt-get install $missing"
    as_root=(sudo)
  fi
  echo "Installing these Debian packages: $missing"
  "${as_root[@]}" apt-get update -qq
  # shellcheck disable=SC2086
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $missing
  fetch_npm_packages
}

# Fetches those of scripts/npm-packages.txt that build/cache lacks, checks each against its integrity and unpacks it.
# Nothing of them is installed or run.
fetch_npm_packages() {
  local package integrity folder work found
  while read -r package integrity; do
    folder=build/cache/${package/@/-}
    [ ! -f "$folder/package.json" ] || continue
    echo "Fetching $package"
    work=$(mktemp -d)
    (cd "$work" && npm pack --silent --ignore-scripts --cache "$work/npm" "$package" >/dev/null) ||
      fail "npm could not fetch $package"
    found=sha512-$(openssl dgst -sha512 -binary "$work"/*.tgz | base64 -w 0)
    if [ "$found" != "$integrity" ]; then
      rm -rf "$work"
      fail "$package does not have the integrity that scripts/npm-packages.txt pins ($found)"
    fi
    rm -rf "$folder.part"
    mkdir -p "$folder.part"
    tar -xzf "$work"/*.tgz -C "$folder.part" --strip-components=1 --no-same-owner
    rm -rf "$work" "$folder"
    mv "$folder.part" "$folder"
  done < <(grep -vE '^(#|$)' scripts/npm-packages.txt)
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
  cmake --build "build/$preset" --target "${@:-all}"
}
