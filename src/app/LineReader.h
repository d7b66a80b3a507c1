#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>

// Reads lines of at most a bounded length from a stream through its buffer; the rest of a
// longer line is skipped, never held in memory.
class LineReader {
 public:
  struct Line {
    // Without the line end; empty when the line was too long.
    std::string text;
    bool tooLong = false;
  };

  LineReader(std::istream& in, std::size_t maxBytes) : in_(in), maxBytes_(maxBytes) {}

  // The next line; nullopt at the end of the input. A last line without an end counts.
  std::optional<Line> Next();

 private:
  std::istream& in_;
  std::size_t maxBytes_;
};
