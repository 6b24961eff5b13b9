// A clean slate for every widget test: no calls recorded, no global input, view or selection,
// no global hold and an empty draw-queue position.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording/game_record.h"
#include "widgets/input_state.h"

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

// Expected lines of the recording, as Game_Call_Line writes them.
std::string Rgb_Line(int red, int green, int blue);
std::string Hex(unsigned colour);
