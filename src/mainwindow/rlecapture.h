// Run-length capture: the drawing area saved column by column as runs of one colour in a file
// of caps/, and such a file replayed onto the drawing area. The file name is typed into the
// main window's capbox; the Tools window carries the prompt and the two buttons.
#pragma once

namespace gp {

class Desktop;

// File layout: 10-byte little-endian records numbered from 1, no header: a 16-bit 0, the run's
// colour r + 256 g + 65536 b as a 32-bit float (-1 for a point outside the drawing area), the
// run's length in points as a 32-bit float. Columns x = 1 .. 1125 in turn, each from y = 1 down
// to y = 820; the last point of a column is a record of its own.
constexpr int kRunLengthColumns = 1125;
constexpr int kRunLengthRows = 820;
constexpr int kRunLengthRecordBytes = 10;

// Show the name prompt (the label and the save button of the Tools window) with the main
// window's capbox and capescapebtn; the focus goes into capbox. The two are the same.
void oldcapshowa(Desktop& p);
void oldcapshowb(Desktop& p);
// Turns the prompt to replaying: hides the save button, shows the replay button, focus into
// capbox.
void oldcaptoggle(Desktop& p);
// Writes the drawing area to caps/<capbox text>, leaving the file as writing its records over
// an existing file would (records beyond the new end stay); the new file takes the place of
// the earlier one only when it is complete. A name that is not a plain file name, a symlink
// or anything but a regular file of that name, or a file that cannot be written, is
// reported, leaves the file as it was and keeps the prompt open with its name.
void capsrlesave(Desktop& p);
// Replays caps/<capbox text> onto the drawing area. A refused name or a file that cannot be
// opened is reported and keeps the prompt open; a record that the writer never writes, or a
// file that ends early, stops the replay there, reported, and what was drawn stays.
void capsrleshow(Desktop& p);

// Empties capbox and hides the prompt: the Tools window's label and both buttons, capbox and
// capescapebtn.
void closeRunLengthPrompt(Desktop& p);
// Hides the Tools window's part of the prompt (the label and both buttons), if it has one.
void hideRunLengthPrompt(Desktop& p);

}  // namespace gp
