#include "cli/group/group_matrix.h"

#include <algorithm>

#include "cli/streams/standard_output.h"
#include "cli/text/display_width.h"
#include "cli/text/json.h"
#include "cli/text/shown_text.h"
#include "reading/score_scale.h"

namespace {

constexpr std::string_view kNoPair = ".";
constexpr std::size_t kSpillAt = std::size_t{1} << 19;

void Padded(std::string_view text, std::size_t width, bool right, std::string& out) {
    const std::size_t shown = DisplayWidth(text);
    const std::size_t pad = width > shown ? width - shown : 0;
    if (right) out.append(pad, ' ');
    out += text;
    if (!right) out.append(pad, ' ');
}

// Writes `out` once it holds enough, or at the end; false once writing has failed.
bool Spill(std::string& out, bool end) {
    if (!end && out.size() < kSpillAt) return true;
    const bool ok = WriteStandardOutput(out);
    out.clear();
    return ok;
}

}  // namespace

bool WriteGroupMatrixText(const GroupPeople& people, const std::vector<std::int8_t>& scores) {
    const std::size_t n = people.Size();
    if (n == 0) return true;
    std::vector<std::string> names(n);
    std::size_t nameWidth = 0;
    std::vector<std::size_t> widths(n);
    for (std::uint32_t i = 0; i < n; ++i) {
        names[i] = CutShownText(people.ShownName(i));
        const std::size_t chars = DisplayWidth(names[i]);
        nameWidth = std::max(nameWidth, chars);
        widths[i] = std::max<std::size_t>(chars, 2);
    }
    std::string out;
    out.append(nameWidth, ' ');
    for (std::uint32_t i = 0; i < n; ++i) {
        out += "  ";
        Padded(names[i], widths[i], true, out);
    }
    out += '\n';
    for (std::uint32_t row = 0; row < n; ++row) {
        Padded(names[row], nameWidth, false, out);
        for (std::uint32_t column = 0; column < n; ++column) {
            const std::int8_t score = scores[row * n + column];
            out += "  ";
            Padded(score == kNoPairScore ? kNoPair : Signed(score), widths[column], true, out);
        }
        out += '\n';
        if (!Spill(out, false)) return false;
    }
    return Spill(out, true);
}

bool WriteGroupMatrixJson(const GroupPeople& people, const std::vector<std::int8_t>& scores) {
    const std::size_t n = people.Size();
    std::string out;
    JsonObject object(out);
    JsonArray list(object.Member("people"));
    for (std::uint32_t i = 0; i < n; ++i) {
        JsonObject person(list.Item());
        person.String("name", people.Name(i));
        person.String("birthdate", people.Birthdate(i));
        person.Close();
        if (!Spill(out, false)) return false;
    }
    list.Close();
    JsonArray rows(object.Member("scores"));
    for (std::uint32_t row = 0; row < n; ++row) {
        JsonArray cells(rows.Item());
        for (std::uint32_t column = 0; column < n; ++column) {
            const std::int8_t score = scores[row * n + column];
            if (score == kNoPairScore) {
                cells.Item() += "null";
            } else {
                AppendJsonInt(score, cells.Item());
            }
        }
        cells.Close();
        if (!Spill(out, false)) return false;
    }
    rows.Close();
    object.Close();
    out += '\n';
    return Spill(out, true);
}

std::string MatrixTooLarge(std::size_t people, bool picture) {
    const std::size_t limit = picture ? kMatrixPictureLimit : kMatrixTableLimit;
    std::string message = "pairlore-cli: the matrix " + std::string(picture ? "picture" : "table") +
                          " is for groups of up to " + std::to_string(limit) +
                          " people, and this one has " + std::to_string(people) + "; use ";
    if (picture && people <= kMatrixTableLimit) message += "--matrix without --png for the table, ";
    return message +
           "--top K for each person's best matches, --min-score S for the pairs from a score "
           "up, or --summary for how many pairs get each score\n";
}
