# Run by the build: writes SITE/index.html with its style, its script and the sizes of the DOWNLOADS in it.
# The progress bar needs those sizes, which the headers of a compressed reply do not tell.
cmake_minimum_required(VERSION 3.25)

foreach(name ${DOWNLOADS})
  file(SIZE ${SITE}/${name} size)
  string(APPEND SIZES "'${name}': ${size}, ")
endforeach()
file(READ ${PAGE}/page.css STYLE)
file(READ ${PAGE}/page.js SCRIPT)
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
file(TOUCH ${SITE}/index.html)
