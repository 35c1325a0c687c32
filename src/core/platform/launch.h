#pragma once

#include <string>
#include <vector>

namespace zel {

// Starting a program on its own, not waited for: the text editor, a
// calculator, the nutrient calculator. A program that starts none has no
// Launcher at all rather than one that pretends.
class Launcher {
 public:
  virtual ~Launcher() = default;
  // Starts program (a path, or a bare name found on PATH; no shell) with
  // args. False when it cannot be started.
  virtual bool startDetached(const std::string& program, const std::vector<std::string>& args) = 0;
};

// The one real implementation: the program runs in a session of its own,
// is no child of ours (so none is left to reap) and outlives us.
class PosixLauncher : public Launcher {
 public:
  bool startDetached(const std::string& program, const std::vector<std::string>& args) override;
};

// The one PosixLauncher of the program.
Launcher& systemLauncher();

}  // namespace zel
