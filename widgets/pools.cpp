// The static pools of the list widgets, all in this one file so that they are constructed in
// the order they are defined, before the program's entry point runs. They live in zero-filled
// static storage, take nothing from the heap and are never torn down.
#include "widgets/draw_queue.h"

C_Draw_Entry Draw_Queue[Draw_Queue_Size];
