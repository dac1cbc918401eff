# What the browser app's site is made of, for the build and for cmake/web_page.cmake.
# The page downloads these before the program starts: the fonts of the loading screen first.
set(WEB_DOWNLOADS bold.woff2 plain.woff2 icons.woff2 czech.spread verbolina.wasm verbolina.js)
# The browser fetches these for the page's icon and for the home screen.
set(WEB_ICONS icon.svg icon-192.png icon-512.png)
# Made by cmake/web_page.cmake from the templates of the same names in the page's folder.
set(WEB_MADE manifest.json index.html service-worker.js)
