// Commands of the application framework: a command target answers a command id (and tells
// whether it is enabled); the frame routes each command through the view, the document, the
// frame and the application, in that order, and stops at the first that answers.
#pragma once

#include <windows.h>

// One command's state, asked for at idle time for every toolbar button.
class CCmdUI {
 public:
  explicit CCmdUI(int id) : id_(id) {}
  int id() const { return id_; }
  void Enable(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

 private:
  int id_;
  bool enabled_ = true;
};

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;
  // True when the target handles the command (and has run it).
  virtual bool OnCmdMsg(int /*id*/) { return false; }
  // True when the target handles the command; ui tells whether it is enabled.
  virtual bool OnUpdateCmdUI(CCmdUI& /*ui*/) { return false; }
};
