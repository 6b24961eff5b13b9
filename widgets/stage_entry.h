// One entry of the stage list, and the extra record that may star it. The using program fills
// the texts, numbers, error code and extra pointer directly; the list code only links entries.
#pragma once

#include <cstdint>

struct C_Stage_Extra {
  bool starred;

  bool Is_Starred() const;
};

class C_Stage_Entry {
public:
  C_Stage_Entry();

  // The note and title read as empty while the entry carries an error code; the stored texts
  // stay as they are. Texts are returned in place, never copied.
  const char* Get_Note() const;
  const char* Get_Title() const;
  const char* Get_Path() const;
  int32_t Get_Number() const;
  int32_t Get_Error() const;
  C_Stage_Extra* Get_Extra() const;
  void Set_Link(C_Stage_Entry* next_entry, int32_t sorted_index);

  char note[64];  // code page 932 texts, each ended by a NUL inside its field
  char path[128];
  char title[44];
  int32_t error;         // 0: usable; anything else disables the entry's row
  int32_t number;        // 0 or more: a numbered stage; negative: a custom entry
  C_Stage_Entry* next;   // the following entry in sorted order, not owned
  int32_t index;         // position in sorted order
  C_Stage_Extra* extra;  // the using program's record, not owned; may be null
};

// The one empty text that the note and title of an entry with an error code read as.
extern const char Stage_Empty_Text[];
