# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The download page for families, in site/: a Polish index.html and an
# English en.html beside the downloads that SHA256SUMS lists, the card, the
# chart, the licence and their pictures, and Pikto in the browser in app/, for
# a distributor to upload as it is. Its texts come from the AppStream metadata
# (read by cmake/metainfo.py), the downloads' READMEs and README.md
# (tools/site/writesite.py).
set(PIKTO_SITE_DIR ${PROJECT_BINARY_DIR}/site)
set(PIKTO_SITE_WRITER ${PROJECT_SOURCE_DIR}/tools/site/writesite.py)
set(site_files ${printables} ${PIKTO_DOWNLOAD_DIR}/LICENSE.txt ${PROJECT_SOURCE_DIR}/tools/site/site.css
    ${PROJECT_SOURCE_DIR}/docs/screenshot.png ${PROJECT_SOURCE_DIR}/docs/card.png
    ${PROJECT_SOURCE_DIR}/docs/chart.png)
# Pikto in the browser comes from the native build, which build-windows.sh
# makes with the web edition.
set(site_app ${PIKTO_HOST_BUILD}/web/app)
set(site_texts --app ${site_app}
    --metainfo ${PROJECT_SOURCE_DIR}/resources/linux/${PIKTO_APP_ID}.metainfo.xml.in
    --readme en=${PIKTO_DOWNLOAD_DIR}/README.txt --readme pl=${PIKTO_DOWNLOAD_DIR}/CZYTAJ.txt
    --packaging ${PROJECT_SOURCE_DIR}/README.md)
# The writer and its arguments but the folder it writes, for the test that
# writes the site again.
set(PIKTO_SITE_COMMAND ${Python3_EXECUTABLE} ${PIKTO_SITE_WRITER} ${site_texts}
    --checksums ${PIKTO_CHECKSUMS} ${site_files})
add_custom_command(
    OUTPUT ${PIKTO_SITE_DIR}/index.html ${PIKTO_SITE_DIR}/en.html
    COMMAND ${PIKTO_SITE_COMMAND} --site ${PIKTO_SITE_DIR}
    DEPENDS ${PIKTO_SITE_WRITER} ${PROJECT_SOURCE_DIR}/cmake/metainfo.py ${PIKTO_CHECKSUMS}
        ${checksummed} ${site_files}
        ${PROJECT_SOURCE_DIR}/resources/linux/${PIKTO_APP_ID}.metainfo.xml.in
        ${PIKTO_DOWNLOAD_DIR}/README.txt ${PIKTO_DOWNLOAD_DIR}/CZYTAJ.txt ${PROJECT_SOURCE_DIR}/README.md
        ${site_app}/index.html
    COMMENT "Writing the download page"
    VERBATIM)
add_custom_target(piktosite ALL DEPENDS ${PIKTO_SITE_DIR}/index.html ${PIKTO_SITE_DIR}/en.html)
add_dependencies(piktosite piktochecksums)
