#pragma once

// Private to the hosts.

class QFont;

namespace zorv {

class TCustomForm;
class TStatusbarZorv;

// Shows the bar on Form in Font, the font of the host's surroundings. A larger font makes the
// bar taller, so that its text is never cut; a smaller one leaves the height the bar was given.
void FollowHostFont(TCustomForm& Form, TStatusbarZorv& Bar, const QFont& Font);

}  // namespace zorv
