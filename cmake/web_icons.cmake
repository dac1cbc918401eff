# Run by the build: writes to OUTPUT the code points of the icons that the sources listed in SOURCES name, one a
# line, so that the browser downloads the glyphs of those alone.
cmake_minimum_required(VERSION 3.25)

file(STRINGS ${SOURCES} sources)
set(names "")
foreach(source ${sources})
  file(STRINGS ${source} lines REGEX "Icon::[a-z]")
  string(REGEX MATCHALL "Icon::[a-z][a-z0-9_]*" found "${lines}")
  list(APPEND names ${found})
endforeach()
list(REMOVE_DUPLICATES names)
# As "ui/icon.h" names them: a keyword with an underscore after it.
list(TRANSFORM names REPLACE "^Icon::(.*[^_])_?$" "\\1")

file(STRINGS /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss rows
     REGEX "^\t\"[a-z][a-z0-9_]*\": [0-9a-f]+")
set(codes "")
foreach(row ${rows})
  string(REGEX REPLACE "^\t\"(.*)\": ([0-9a-f]+).*" "\\1" name "${row}")
  if(name IN_LIST names)
    string(REGEX REPLACE "^\t\"(.*)\": ([0-9a-f]+).*" "U+\\2" code "${row}")
    list(APPEND codes ${code})
  endif()
endforeach()
list(JOIN codes "\n" listing)
file(WRITE ${OUTPUT} "${listing}\n")
