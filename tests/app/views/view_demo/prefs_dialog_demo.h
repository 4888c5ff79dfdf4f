#pragma once
// The preferences over a main window, on page PAGE (0 to 4), with a few cameras in the list;
// with "notices" the notices group unfolded, with "single" the single-row stitch tab.
int runPrefsDialogDemo(int argc, char** argv);
