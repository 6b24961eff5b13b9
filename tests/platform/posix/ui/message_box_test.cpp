// The native message box, a prompt on the controlling terminal, driven over a pseudo-terminal:
// the question is asked again after an answer it does not know, and each answer's first byte
// decides. POSIX only, and linked with the real boxes: Windows shows a window instead.
#include "platform/message_box.h"

#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

const int Wait_Ms = 10000;  // only a box that hangs waits this long

struct Box_Run {
  int answer = -1;     // the box's answer; -1 when the child did not end by itself
  std::string screen;  // everything the terminal showed, typed echoes included
};

// What the box prints before it reads an answer.
std::string Prompt_Of(unsigned style)
{
  return style == Box_Style_Yes_No ? "(y/n) " : "[Enter] ";
}

size_t Count(const std::string& text, const std::string& part)
{
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// Reads what the terminal shows until `prompt` has been shown `count` times. false when the
// box ended or went silent first.
bool Read_Until(int master, const std::string& prompt, size_t count, std::string* screen)
{
  while (Count(*screen, prompt) < count) {
    pollfd ready = {master, POLLIN, 0};
    if (poll(&ready, 1, Wait_Ms) <= 0) {
      return false;
    }
    char bytes[256];
    const ssize_t got = read(master, bytes, sizeof bytes);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      return false;  // Linux answers EIO once the child has closed the terminal
    }
    screen->append(bytes, static_cast<size_t>(got));
  }
  return true;
}

// Shows a box in a child whose controlling terminal is a new pseudo-terminal and types each of
// `lines` once the prompt has been shown for it.
Box_Run Run_Box(unsigned style, const std::vector<std::string>& lines)
{
  Box_Run run;
  int master = -1;
  const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
  if (child < 0) {
    ADD_FAILURE() << "no pseudo-terminal: " << errno;
    return run;
  }
  if (child == 0) {
    _exit(Message_Box(nullptr, "text", "caption", style));
  }
  const std::string prompt = Prompt_Of(style);
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!Read_Until(master, prompt, i + 1, &run.screen)) {
      break;
    }
    if (write(master, lines[i].data(), lines[i].size()) != (ssize_t)lines[i].size()) {
      break;
    }
  }
  Read_Until(master, "no such text", 1, &run.screen);
  close(master);
  int status = 0;
  if (waitpid(child, &status, 0) == child && WIFEXITED(status)) {
    run.answer = WEXITSTATUS(status);
  }
  return run;
}

TEST(Message_Box_Prompt, AsksAgainUntilAnAnswerItKnows)
{
  const std::string end_of_input = "\x04";  // Ctrl-D at the start of a line
  const struct {
    const char* name;
    unsigned style;
    std::vector<std::string> lines;
    int answer;
  } cases[] = {
      {"unknown, then yes", Box_Style_Yes_No, {"x\n", "y\n"}, Box_Answer_Yes},
      {"empty, unknown, then no after blanks",
       Box_Style_Yes_No,
       {"\n", "maybe\n", " \tN\n"},
       Box_Answer_No},
      {"the first byte decides", Box_Style_Yes_No, {"Yes please\n"}, Box_Answer_Yes},
      {"no", Box_Style_Yes_No, {"n\n"}, Box_Answer_No},
      {"capital yes", Box_Style_Yes_No, {"Y\n"}, Box_Answer_Yes},
      {"unknown, then the end of input",
       Box_Style_Yes_No,
       {"x\n", end_of_input},
       Box_Answer_Failed},
      {"any line closes an OK box", Box_Style_Ok, {"x\n"}, Box_Answer_Ok},
  };
  for (const auto& c : cases) {
    const Box_Run run = Run_Box(c.style, c.lines);
    EXPECT_EQ(c.answer, run.answer) << c.name;
    const std::string prompt = Prompt_Of(c.style);
    const std::string shown = ::testing::PrintToString(run.screen);
    EXPECT_EQ(c.lines.size(), Count(run.screen, prompt)) << c.name << ": " << shown;
    EXPECT_EQ(0u, run.screen.find("\r\n[caption]\r\ntext\r\n" + prompt)) << c.name << ": " << shown;
  }
}

}  // namespace
