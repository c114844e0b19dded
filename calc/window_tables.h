// The glazing types as data: for each letter the description the glazing menu stores, the one
// the review pages show, the heating factor and the five solar cooling factors.
#pragma once

#include <array>
#include <string_view>

namespace zem::calc {

// One glazing type. heatFactor is in Btu per hour per square foot per degree Fahrenheit; the
// cooling factors are in Btu per hour per square foot of glass, one per orientation.
struct WindowTypeRow {
    char key;
    std::string_view storedText;  // what choosing the type puts in windowText
    // What the review pages show for the letter, where it differs from storedText.
    std::string_view otherDescription;
    float heatFactor;
    float coolNorth;
    float coolNorthEW;  // north-east and north-west
    float coolEW;       // east and west
    float coolSouthEW;  // south-east and south-west
    float coolSouth;
};

// Triple glazing has the factors of double glazing with storm windows of the same kind.
inline constexpr std::array<WindowTypeRow, 15> kWindowTypeTable{{
    {'A', "Single glazed, plain, no storm. ", "", 1.505F, 30, 65, 90, 80, 50},
    {'B', "Single glazed, plain, with storm. ", "", 0.748F, 25, 50, 75, 65, 40},
    {'C', "Double glazed, plain, no storm. ", "", 1.128F, 25, 50, 75, 65, 40},
    {'D', "Double glazed, plain, with storm. ", "", 0.582F, 18, 40, 58, 51, 29},
    {'E', "Triple glazed, plain.", "Triple glazed, plain. ", 0.582F, 18, 40, 58, 51, 29},
    {'F', "Single glazed, tinted, no storm. ", "", 1.505F, 26, 45, 64, 55, 35},
    {'G', "Single glazed, tinted, with storm. ", "", 0.748F, 17, 32, 47, 40, 24},
    {'H', "Double glazed, tinted, no storm. ", "", 1.128F, 17, 32, 47, 40, 24},
    {'I', "Double glazed, tinted, with storm. ", "", 0.582F, 12, 23, 35, 30, 17},
    {'J', "Triple glazed, tinted. ", "", 0.582F, 12, 23, 35, 30, 17},
    {'K', "Single glazed, reflective, no storm. ", "", 1.505F, 25, 41, 57, 50, 33},
    {'L', "Single glazed, reflective, with storm. ", "", 0.748F, 16, 27, 39, 33, 21},
    {'M', "Double glazed, reflective, no storm. ", "", 1.128F, 16, 27, 39, 33, 21},
    {'N', "Double glazed, reflective, with storm. ", "", 0.582F, 11, 18, 26, 22, 14},
    {'O', "Triple reflective, tinted. ", "Triple glazed, reflective. ", 0.582F, 11, 18, 26, 22, 14},
}};

// The glazing every visit to the glazing menu starts from: single glazed, plain, no storm.
inline constexpr const WindowTypeRow& kDefaultWindowType = kWindowTypeTable[0];

// What the review pages show for a glazing type.
[[nodiscard]] constexpr std::string_view describedText(const WindowTypeRow& row) {
    return row.otherDescription.empty() ? row.storedText : row.otherDescription;
}

// The row of a one-letter key; nothing for any other text.
[[nodiscard]] const WindowTypeRow* findWindowType(std::string_view key);

}  // namespace zem::calc
