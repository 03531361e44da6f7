# Writes the AppStream metadata from velmora.metainfo.xml.in:
#   cmake -DIN=... -DOUT=... -DSHOTS=dist/screenshots.txt -DVELMORA_APP_ID=...
#         -DPROJECT_VERSION=... -DVELMORA_RELEASE_DATE=... [-DURL=https://...] -P metainfo.cmake
# Software centres take screenshots by web address only; with URL given, each
# line of screenshots.txt becomes URL/NAME.png, without it none is listed.
set(VELMORA_SCREENSHOTS_XML "")
if(URL)
  string(REGEX REPLACE "/+$" "" base "${URL}")
  file(STRINGS "${SHOTS}" shots REGEX "^[^#]")
  set(type "default")
  string(APPEND VELMORA_SCREENSHOTS_XML "  <screenshots>\n")
  foreach(line IN LISTS shots)
    string(REPLACE "|" ";" fields "${line}")
    list(GET fields 0 name)
    list(GET fields 1 caption)
    string(STRIP "${name}" name)
    string(STRIP "${caption}" caption)
    string(APPEND VELMORA_SCREENSHOTS_XML
      "    <screenshot type=\"${type}\">\n"
      "      <caption>${caption}</caption>\n"
      "      <image type=\"source\" width=\"800\" height=\"600\">${base}/${name}.png</image>\n"
      "    </screenshot>\n")
    set(type "extra")
  endforeach()
  string(APPEND VELMORA_SCREENSHOTS_XML "  </screenshots>\n")
endif()
configure_file("${IN}" "${OUT}" @ONLY)
