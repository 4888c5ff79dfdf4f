#pragma once
// The hotspot panel's pieces on their own: the properties popup over a document window for a
// bitmap or an animated hotspot, the built-in icon menus, and every built-in image at full
// size. Usage: view_demo -hotspotpopup bitmap|animation|icons|animations|art [dark] [-o PAGE.png];
// runs its own application; -o saves the whole art page.
int runHotspotPopupDemo(int argc, char** argv);
