#pragma once
// A first line that is refused but reads like a header, as "name,birthdate" or
// "your birthdate,partner birthdate" do: --header was likely forgotten, and its reason says so.
// A line reads like one when it holds no digit and each of its parts between commas holds a
// letter.

#include <string_view>

inline constexpr std::string_view kHeaderHint = "; did you mean --header?";

// Looks at a line as it comes, in pieces of any size.
class HeaderLook {
  public:
    void Take(std::string_view text);
    bool Looks() const { return !digit_ && everyPartLettered_ && partLettered_; }

  private:
    bool digit_ = false;
    bool everyPartLettered_ = true;  // the parts before the last comma
    bool partLettered_ = false;      // the part since
};

bool LooksLikeHeader(std::string_view line);
