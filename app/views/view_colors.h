#pragma once
// The working-area colour profiles: 0 white, 1 dark grey, 2 black.
namespace cbl {

// Sets the editor colours, the selection flags, the profile number and the document
// background for profile (values other than 0, 1, 2 count as 0).
void applyWorkingAreaProfile(int profile);

} // namespace cbl
