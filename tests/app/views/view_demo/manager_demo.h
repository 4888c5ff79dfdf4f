#pragma once
// The image manager dock of the demo's document, and the preferences over it.
class VexoraQT;

// what: "dock" builds the dock; "prefs" also opens the preferences (modal, until closed).
void showManagerDemo(VexoraQT& window, const char* what);
