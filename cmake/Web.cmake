# The browser build (emscripten). What the native build takes from Debian's
# libraries comes from here: SQLite compiled from its single-file source, no
# threads (the engine runs on the page's one thread), and the coroutine header
# emscripten's libc++ lacks.
set(GLIMMERIX_SQLITE_SOURCE "$ENV{HOME}/.cache/glimmerix-web/sqlite"
  CACHE PATH "Folder with sqlite3.c and sqlite3.h (bash scripts/install-web-deps puts them there)")
if(NOT EXISTS "${GLIMMERIX_SQLITE_SOURCE}/sqlite3.c")
  message(FATAL_ERROR "No sqlite3.c in ${GLIMMERIX_SQLITE_SOURCE}: run bash scripts/install-web-deps")
endif()

# Exceptions are caught by the engine (one log line, play goes on), so they
# must work in the browser too; WebAssembly's own are the fast kind.
set(GLIMMERIX_WEB_EXCEPTIONS -fwasm-exceptions)
add_compile_options(${GLIMMERIX_WEB_EXCEPTIONS})
# The coroutine header above relies on clang 14 accepting the older names.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(${GLIMMERIX_WEB_EXCEPTIONS})
include_directories(BEFORE SYSTEM ${CMAKE_SOURCE_DIR}/engine/backend/web/compat)

enable_language(C)
add_library(glimmerix_sqlite STATIC ${GLIMMERIX_SQLITE_SOURCE}/sqlite3.c)
target_include_directories(glimmerix_sqlite SYSTEM PUBLIC ${GLIMMERIX_SQLITE_SOURCE})
# One thread and no extensions to load.
target_compile_definitions(glimmerix_sqlite PRIVATE
  SQLITE_THREADSAFE=0 SQLITE_OMIT_LOAD_EXTENSION SQLITE_DEFAULT_MEMSTATUS=0
  # The page's files have no shared memory for a write-ahead log; a rollback
  # journal keeps each write just as durable.
  SQLITE_OMIT_WAL)
add_library(SQLite::SQLite3 ALIAS glimmerix_sqlite)
add_library(Threads::Threads INTERFACE IMPORTED)
