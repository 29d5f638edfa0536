#pragma once
// --group's input: one person a line, "name,birthdate" as CSV writes it. The names and the
// birthdates as given are kept for the output; the dates go to the engine's group.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "group/group_index.h"
#include "reading/year_range.h"

class Progress;

class GroupPeople {
  public:
    void Add(std::string_view name, std::string_view birthdate);
    // The same for texts known to be printable ASCII without a backslash, which are shown as
    // they are (as ReadPlainLine reads them).
    void AddPrintable(std::string_view name, std::string_view birthdate);
    // Room for about `people` more, so that growing copies nothing on the way.
    void Reserve(std::size_t people) { people_.reserve(people_.size() + people); }
    std::size_t Size() const { return people_.size(); }
    // The name and the birthdate as given.
    std::string_view Name(std::uint32_t person) const;
    std::string_view Birthdate(std::uint32_t person) const;
    // "Ann (1994-05-21)", as the text output names a person, and the name alone as the table
    // shows it: as ShownText shows them (ShownForm::kUtf8).
    std::string_view Shown(std::uint32_t person) const;
    std::string_view ShownName(std::uint32_t person) const;

  private:
    // In birthdateLength: the person is shown otherwise than given, by shownApart_.
    static constexpr std::uint32_t kShownApart = 1U << 31;

    struct Person {
        std::uint32_t block;  // "name (birthdate)" in blocks_[block]
        std::uint32_t at;
        std::uint32_t nameLength;
        std::uint32_t birthdateLength;  // and kShownApart
    };
    // "name (birthdate)" as shown, for the few whose texts are not shown as they are.
    struct ShownTexts {
        std::string text;
        std::size_t nameLength;
    };
    static std::uint32_t BirthdateLength(const Person& p) {
        return p.birthdateLength & ~kShownApart;
    }

    // The texts in blocks that are never moved, so that growing never copies them all.
    std::vector<std::string> blocks_;
    std::vector<Person> people_;
    std::unordered_map<std::uint32_t, ShownTexts> shownApart_;
};

// What happens to a line that is not a person: `report` gets its number, the name it gives when
// it gives one (empty when not) and why.
class BadLineReport {
  public:
    virtual ~BadLineReport() = default;
    virtual void Bad(std::uint64_t line, std::string_view name, std::string_view reason) = 0;
};

// The longest line a person takes, far more than a name and a birthdate need; a longer line is
// no person, and so the memory a line takes stays bounded, however long it is.
inline constexpr std::size_t kLongestGroupLine = 1 << 16;

struct GroupInput {
    bool header = false;  // the first line names the fields and is no person
    YearRange years = kDefaultYears;
};

// Reads `fd` to its end as LineSource gives its lines, an input that does not block waited for:
// each valid line to `people` and its date to `dates`, each bad one to `report` (a line longer
// than kLongestGroupLine as soon as it is); blank lines are passed over. A refused first line
// that reads like a header (LooksLikeHeader) has kHeaderHint after its reason. False when reading
// failed (reported on standard error, the input by `inputName`).
bool ReadGroupPeople(int fd, std::string_view inputName, const GroupInput& input,
                     GroupPeople& people, GroupBuilder& dates, BadLineReport& report,
                     Progress& progress);
