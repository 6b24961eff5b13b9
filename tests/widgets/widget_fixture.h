// A clean slate for every widget test: no calls recorded, no global input, view or selection,
// no global hold and an empty draw-queue position.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording/game_record.h"
#include "widgets/input_state.h"

class C_Sprite;
struct C_Anim_Table;

class Widget_Test : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
  // Points Current_Input at this fixture's record with the pointer at (px, py).
  void Pointer_At(int px, int py, int buttons = 0, int prev_buttons = 0);

  C_Input_State input{};
  C_View view{};
  C_Select_State select{};
};

typedef std::vector<std::string> Lines;

// A sprite as the zero-filled pools leave it, then pointed at the table with the name; scale 0.
void Clear_Sprite(C_Sprite& sprite, C_Anim_Table* table, const char* anim_name);
// A table of rows of the given durations, named after their index ("row0", "row1", ...).
void Fill_Table(C_Anim_Table& table, std::initializer_list<int> durations);

// Expected lines of the recording, as Game_Call_Line writes them.
std::string Rgb_Line(int red, int green, int blue);
