/*
 * Pulls bytes straight from the stream's buffer, leaving the stream's own state flags untouched.
 */
#include "app/LineReader.h"

namespace {

// Drops the carriage return of a CRLF line end.
LineReader::Line Finished(LineReader::Line line) {
  if (!line.text.empty() && line.text.back() == '\r') line.text.pop_back();
  return line;
}

}  // namespace

std::optional<LineReader::Line> LineReader::Next() {
  using Traits = std::istream::traits_type;
  std::streambuf* buffer = in_.rdbuf();
  Line line;
  bool readAny = false;
  for (Traits::int_type c = buffer->sbumpc(); !Traits::eq_int_type(c, Traits::eof());
       c = buffer->sbumpc()) {
    readAny = true;
    if (c == '\n') return Finished(std::move(line));
    if (line.tooLong) continue;
    // A carriage return counts too: with a limit of 4, "abcd" followed by CRLF is too long.
    if (line.text.size() == maxBytes_) {
      line.tooLong = true;
      // Swapping gives the memory back; clear() would keep it.
      std::string().swap(line.text);
      continue;
    }
    line.text.push_back(Traits::to_char_type(c));
  }
  if (!readAny) return std::nullopt;
  return Finished(std::move(line));
}
