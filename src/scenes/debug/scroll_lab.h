#pragma once

namespace sb {

struct Stage;

// "ScrollLab": a stage with a spell scroll always lying two steps ahead of the mage.
void BuildScrollLab();
// Keeps a scroll lying there.
void AddScrollSupply(const Stage& stage);

}  // namespace sb
