#pragma once
// How a camera name written into EXIF is matched against the camera database: ASCII
// letters compare without regard to case, and models are reduced to what tells cameras
// of one make apart.
#include <string>

namespace cbl {

// Same length and the same bytes ignoring case; two empty strings are not equal.
bool compareStringIC(const std::string& a, const std::string& b);

// part occurs in text ignoring case; an empty part is in any non-empty text, an empty
// text contains nothing.
bool containsStringIC(const std::string& text, const std::string& part);

// The model without a leading "<make> ", "FinePix " and "Digital Camera ", and without
// the trailing " DIGITAL" of Canon's EOS names.
std::string removeMakeFromModel(const std::string& model, const std::string& make);

} // namespace cbl
