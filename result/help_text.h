#pragma once
// What the result dialog's Help button explains, ending in a blank.

inline constexpr char kResultHelpText[] =
    "The position of the heart marker on the compatibility scale indicates the level "
    "of compatibility with your lover or friend. The further to the right the heart "
    "marker is on the scale, the more likely that you will have a harmonious "
    "relationship and a better marrige. If the heart marker is near the center or on "
    "the left side of the scale, you will need more willingness to compromise and "
    "more care in order for the relationship to work. ";
