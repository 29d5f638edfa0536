#pragma once
// Text that came from the user, as the program shows it to people: on standard error, in the
// text outputs. A character that would not show as itself, or that a terminal would take as part
// of a command, is written as \xHH for each of its bytes, and a backslash as \\, so that what is
// shown says exactly what was given and never acts on the terminal.

#include <cstddef>
#include <string>
#include <string_view>

enum class ShownForm {
    // Printable ASCII alone stands as it is, and a quote is written as \': a text shown between
    // quotes, where a character that looks like another must not pass for it (a typed date).
    kQuotedAscii,
    // Every printable character of well-formed UTF-8 stands as it is: a name. What a person's
    // name may not hold (CheckPersonName) is escaped: the controls (C0, DEL, C1), the separators
    // of lines and paragraphs, the bidi embeddings, overrides and isolates; and so is any byte
    // that is not UTF-8.
    kUtf8,
};

// True when `text` is shown in `form` as it is.
bool ShowsAsItIs(std::string_view text, ShownForm form);

void AppendShownText(std::string_view text, ShownForm form, std::string& out);
std::string ShownText(std::string_view text, ShownForm form);

// The most columns a person's name takes where the command line shows it among other text (a
// column of a table, a message); a longer one is cut short with "…".
inline constexpr std::size_t kShownNameColumns = 40;

// `shown`, a text as ShownText gives it, cut short with "…" to at most `columns` columns of a
// terminal, never within an escape or a character.
std::string CutShownText(std::string_view shown, std::size_t columns = kShownNameColumns);
