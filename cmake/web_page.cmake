# Run by the build, and by the browser tests on a copy of the site: makes the manifest, index.html and the
# service worker in SITE from the templates in PAGE, for the files that are already in SITE.
#
# Every address that the page and the manifest name carries the hash of the file's bytes. So what a browser
# keeps of one build cannot answer for another, and a file that two builds share is not downloaded again.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/web_files.cmake)

set(listing "")
# Sets `address_<name>` to the address that names this version of the file, and lists the file.
function(take name address)
  file(SHA256 ${SITE}/${name} hash)
  if(NOT address)
    string(SUBSTRING ${hash} 0 16 version)
    set(address "${name}?${version}")
  endif()
  set(address_${name} "${address}" PARENT_SCOPE)
  set(listing "${listing}\n  '${address}': '${hash}'," PARENT_SCOPE)
endfunction()

foreach(name ${WEB_DOWNLOADS} ${WEB_ICONS})
  take(${name} "")
endforeach()

# The progress bar needs the sizes, which the headers of a compressed reply do not tell.
foreach(name ${WEB_DOWNLOADS})
  file(SIZE ${SITE}/${name} size)
  string(APPEND DOWNLOADS "'${name}': {address: '${address_${name}}', size: ${size}}, ")
endforeach()
foreach(name ${WEB_ICONS})
  string(MAKE_C_IDENTIFIER ${name} variable)
  set(${variable} ${address_${name}})
endforeach()

# The page and its manifest keep their addresses: a browser looks for a new build there.
configure_file(${PAGE}/manifest.json ${SITE}/manifest.json @ONLY)
take(manifest.json manifest.json)
file(READ ${PAGE}/page.css STYLE)
file(READ ${PAGE}/page.js SCRIPT)
configure_file(${PAGE}/index.html ${SITE}/index.html @ONLY)
take(index.html ./)

string(SHA256 BUILD "${listing}")
string(SUBSTRING ${BUILD} 0 16 BUILD)
set(FILES "${listing}\n")
configure_file(${PAGE}/service-worker.js ${SITE}/service-worker.js @ONLY)

# Unchanged outputs are written all the same, for the build to see that they are made.
foreach(name ${WEB_MADE})
  file(TOUCH ${SITE}/${name})
endforeach()
