#pragma once
// Which of the four stacked tabs a press on the tab strip hits. Each tab owns a quarter
// of the strip, whole twips, the top one taking its boundary.

namespace browse {

int tabAt(int stripHeightTwips, int yTwips);

}  // namespace browse
