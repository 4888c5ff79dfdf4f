#pragma once
// The image manager's tree filled with the real group and image texts of a document: the
// aligned multi-row sphere views, or a single-row document of the weir photographs.
// Usage: view_demo -imagetexts [sphere|row]; runs its own application.
int runImageTextsPage(int argc, char** argv);
