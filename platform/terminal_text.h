// Texts written to a terminal: a message can carry names that came from the update server,
// and a control byte in one could steer the terminal (move the cursor, retitle the window,
// hide the question), so every control character is shown as "?".
#pragma once

// Masks, in place, the C0 controls, DEL and the C1 controls as UTF-8 encodes them (C2 80..9F).
void Mask_Control_Characters(char* utf8);
