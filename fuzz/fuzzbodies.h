#pragma once

#include <cstddef>
#include <cstdint>

namespace Quillet {

// What each fuzz target does with one input. The fuzzers call these, and the test suite replays
// the saved inputs through them, so a crash once found stays covered. Each aborts when an
// invariant of the reader breaks.

// The binary reader in replace mode and in append mode, each into a non-empty table, then a
// round trip of what it read.
void fuzzBinaryReader(const std::uint8_t *data, std::size_t size);

// Text import into a non-empty table, then the grammar's guarantees on what it read and an
// export/import round trip of it.
void fuzzTextImport(const std::uint8_t *data, std::size_t size);

// The JSON table reader into a non-empty table: a rejected input leaves the table as it was, an
// accepted one comes back unchanged through the writer.
void fuzzJsonReader(const std::uint8_t *data, std::size_t size);

// The XLIFF and PO readers into a document that holds a unit: a rejected input leaves the document
// as it was, an accepted one is within a table's bounds and, written back, reads as the same units
// (but for what the writer must leave out: in PO, a translation whose line breaks at the ends
// differ from its source's goes out fuzzy and comes back as none).
void fuzzXliffReader(const std::uint8_t *data, std::size_t size);
void fuzzPoReader(const std::uint8_t *data, std::size_t size);

// quillet-tool's commands end to end on a file in a temporary folder: the first byte picks the
// input's format (binary, text, JSON by its value modulo 3), the rest is the file. The input is
// converted to each format; a refused conversion writes nothing, and every written file reads back
// as the table the input holds.
void fuzzToolCommands(const std::uint8_t *data, std::size_t size);

// The CSV and the XLSX exchange readers into a non-empty document: a rejected input leaves it as it
// was, an accepted one comes back with the same texts through the writer.
void fuzzCsvReader(const std::uint8_t *data, std::size_t size);
void fuzzXlsxReader(const std::uint8_t *data, std::size_t size);

} // namespace Quillet
