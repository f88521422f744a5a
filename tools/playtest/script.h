#pragma once

#include <iosfwd>
#include <string>

namespace sb {

class Rig;

// Runs one command a line, skipping blank lines and those that start with '#', and prints the answers as
// JSON, one a line. Throws at the first command that fails, naming its line.
void RunScript(Rig& rig, std::istream& script, std::ostream& answers);

// The commands and what each does, for the help.
std::string ScriptCommands();

}  // namespace sb
