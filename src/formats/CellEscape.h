#pragma once
// The text of a spreadsheet cell as the file holds it: & < > " as their character entities, every
// other character as its Windows-1252 byte.
#include <cstddef>

namespace varnholt {

// Copies the code-page bytes [p, e) to d, & < > " as "&amp;" "&lt;" "&gt;" "&quot;"; returns the
// end. d has room for 6 bytes per byte and 16 bytes more. Nothing outside [p, e) is read. On a
// processor with SSE2 (every x86-64 one) runs without those four are copied 16 bytes at a time,
// the last bytes of a cell of 16 or more with the 16 bytes that end it, those of a shorter cell
// one by one (EscapeCellBytesSse2); elsewhere every byte is taken one by one
// (EscapeCellBytesScalar). Both give the same bytes; the tests run both.
char* EscapeCellBytes(char* d, const unsigned char* p, const unsigned char* e);
char* EscapeCellBytesScalar(char* d, const unsigned char* p, const unsigned char* e);
#if defined(__SSE2__)
char* EscapeCellBytesSse2(char* d, const unsigned char* p, const unsigned char* e);
#endif

// The same for a text: each character as its code-page byte, '?' for one the code page cannot
// hold (a character beyond the 16-bit range is one character, one '?').
char* EscapeCellText(char* d, const char16_t* p, const char16_t* e);

} // namespace varnholt
