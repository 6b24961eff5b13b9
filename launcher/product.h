// The product's title, the caption of the launcher's questions to the user.
#pragma once

inline constexpr char Product_Title[] = "Brenmoor";
