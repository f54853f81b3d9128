// The language the tests read the programs' texts in: the source strings, as they stand in the
// resource tables, whatever the locale of the machine the tests run on. The test main chooses
// them for the program's own tests (no translation), and every korvel and korvel-solve a test
// starts gets SOURCE_LANGUAGE_ARG first among its arguments, unless the test is about the
// language itself.
#pragma once

inline constexpr char SOURCE_LANGUAGE_ARG[] = "--lang=none";
