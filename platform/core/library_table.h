// A table of a shared library's functions, filled when the program first needs them: the library
// is opened by its soname and each function looked up by its name, so that a program that never
// needs the library does not load it. A table names its functions once, in a list as the C
// library spells them (picture/picture_libraries.h, worksheet/pdf_library.h), and takes their
// types from the library's header.
#pragma once

// A member of a table: a pointer of the function's own type, null until looked up.
#define KORVEL_FUNCTION_MEMBER(name) decltype(&::name) name = nullptr;
// Looks the function up in `library` into `table`; `ok` becomes FALSE when it is missing.
#define KORVEL_LOOK_UP(name) \
    ok = ok &&               \
         (table.name = reinterpret_cast<decltype(table.name)>(LibraryFunction(library, #name)));

// The library opened by its soname, its symbols kept to itself; null when it cannot be.
void* OpenLibrary(const char* soname);
// The library's function of the name; null when it has none.
void* LibraryFunction(void* library, const char* name);
// Writes to standard error why the last OpenLibrary or LibraryFunction failed.
void ReportLibraryFailure();

// The table of the library soname, opened and filled by lookUp at the first call; null when
// either fails (the reason is written to standard error once), and then every time after.
template <typename Table>
const Table* LoadLibraryTable(const char* soname, bool (*lookUp)(void* library, Table& table)) {
    static const Table* const loaded = [soname, lookUp]() -> const Table* {
        static Table table;
        void* library = OpenLibrary(soname);
        if (library == nullptr || !lookUp(library, table)) {
            ReportLibraryFailure();
            return nullptr;
        }
        return &table;
    }();
    return loaded;
}
