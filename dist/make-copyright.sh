#!/bin/sh
# Writes the package's copyright file (DEP-5): the source's .reuse/dep5,
# which `reuse lint` checks, then a paragraph for each licence it names, as
# Debian wants them: a pointer where /usr/share/common-licenses keeps the
# text, the whole text otherwise.
#   make-copyright.sh SOURCE_DIR OUTPUT
set -eu
src=$1 out=$2
{
  cat "$src/.reuse/dep5"
  cat <<'EOF'

License: GPL-3.0-or-later
 This program is free software: you can redistribute it and/or modify
 it under the terms of the GNU General Public License as published by
 the Free Software Foundation, either version 3 of the License, or
 (at your option) any later version.
 .
 This program is distributed in the hope that it will be useful,
 but WITHOUT ANY WARRANTY; without even the implied warranty of
 MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE.  See the
 GNU General Public License for more details.
 .
 On Debian systems, the complete text of the GNU General Public License
 version 3 can be found in "/usr/share/common-licenses/GPL-3".

License: CC0-1.0
 To the extent possible under law, the authors have waived all copyright
 and related or neighbouring rights to this work under the CC0 1.0
 Universal Public Domain Dedication.
 .
 On Debian systems, the complete text of the CC0 1.0 Universal licence
 can be found in "/usr/share/common-licenses/CC0-1.0".

License: CC-BY-SA-4.0
EOF
  # A continuation line starts with a space; an empty one is " .".
  sed -e 's/[[:space:]]*$//' -e 's/^$/./' -e 's/^/ /' "$src/LICENSES/CC-BY-SA-4.0.txt"
} >"$out.tmp"
mv "$out.tmp" "$out"
