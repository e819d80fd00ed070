# Sets GLIMMERIX_RELEASE_DATE (YYYY-MM-DD) and GLIMMERIX_RELEASE_YEAR from
# the first entry of packaging/changelog, which must be the project's
# version: a package built on any day says when its version came out, and a
# new version does not configure without its changelog entry.
file(STRINGS changelog GLIMMERIX_CHANGELOG_TOP LIMIT_COUNT 1)
file(STRINGS changelog GLIMMERIX_CHANGELOG_SIGNED REGEX "^ -- ")
list(GET GLIMMERIX_CHANGELOG_SIGNED 0 GLIMMERIX_CHANGELOG_SIGNED)
if(NOT GLIMMERIX_CHANGELOG_TOP MATCHES "^glimmerix \\(${PROJECT_VERSION}\\) ")
  message(FATAL_ERROR "packaging/changelog does not begin with an entry for version ${PROJECT_VERSION}")
endif()
if(NOT GLIMMERIX_CHANGELOG_SIGNED MATCHES ">  [A-Z][a-z][a-z], ([0-9][0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "packaging/changelog: the first entry's date is not in the form \"Mon, 04 Jan 2027\"")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
string(LENGTH "${month}" digits)
if(digits EQUAL 1)
  set(month "0${month}")
endif()
set(GLIMMERIX_RELEASE_DATE "${year}-${month}-${day}")
set(GLIMMERIX_RELEASE_YEAR "${year}")
