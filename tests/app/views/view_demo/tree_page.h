#pragma once
// The image manager's tree on its own: two lens groups of two images each, with the texts,
// links and check boxes of the manager's columns, in one of three states.
// Usage: view_demo -imagetree [normal|hover|selected]; runs its own application.
int runImageTreePage(int argc, char** argv);
