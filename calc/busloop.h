// BUSLOOP: who made the analysis and for whom. The business-run question, the screens that take
// the company's and the client's four lines one by one, and the screens that correct them.
#pragma once

#include <cstddef>
#include <string>

#include "console/screen_flow.h"

namespace zem::calc {

// Longest line that can be typed: the widest text that still centres from column 1.
inline constexpr std::size_t kMaxDetailLength = 78;

enum class Party { kCompany, kClient };

// The question that opens a new run. Y takes the company's and then the client's details (the
// entry screen for a party without a name line, else its correction screen); N leaves all eight
// lines alone; either goes forward. Esc goes back; F1 shows the help page and F10 the exit
// question, each through the installed entry hooks, and the question is asked again.
console::Flow askBusinessRun(std::string& companyName, std::string& companyStreet,
                             std::string& companyCity, std::string& companyStateZip,
                             std::string& clientName, std::string& clientStreet,
                             std::string& clientCity, std::string& clientStateZip);

// The entry screens: the four lines in turn, each offering its current text, then the
// confirmation with corrections by number.
void enterCompanyDetails(std::string& name, std::string& street, std::string& city,
                         std::string& stateZip);
void enterClientDetails(std::string& name, std::string& street, std::string& city,
                        std::string& stateZip);

// The correction screens: the four lines as they are, then the confirmation with corrections
// by number.
void correctCompanyDetails(std::string& name, std::string& street, std::string& city,
                           std::string& stateZip);
void correctClientDetails(std::string& name, std::string& street, std::string& city,
                          std::string& stateZip);

// The entry of one line (lineNumber 1 to 4) at its place on the screen. Enter alone keeps the
// text; a typed text replaces it. A double quote is taken as an apostrophe (the data file quotes
// its fields) and typing stops at kMaxDetailLength characters.
void enterDetailLine(std::string& line, int lineNumber, Party party);

}  // namespace zem::calc
