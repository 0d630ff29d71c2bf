#!/bin/sh
# Pictures of every screen and pop-up in Japanese and German, and of the main ones in English, in French and on a tall
# and a 4:3 display, each set with its contact sheet. Usage: tests/sheet/contact_sheet.sh FOLDER [BUILD_FOLDER]
set -eu
if [ $# -lt 1 ]; then
  echo "usage: $0 FOLDER [BUILD_FOLDER]" >&2
  exit 2
fi
out=$1
build=${2:-build/dev}
cmake --build "$build" --target orchard-sheet
sheet="$build/bin/orchard-sheet"
status=0
take() {
  name=$1
  shift
  if "$sheet" "$out/$name" "$@"; then :; else status=1; fi
  cp "$out/$name/sheet.png" "$out/sheet-$name.png"
}
take ja --lang ja
take de --lang de
take en --main --lang en
take fr --main --lang fr
take tall --main --lang de --size 720x1560
take 4x3 --main --lang de --size 960x1280
exit $status
