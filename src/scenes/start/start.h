// The scenes on the road from the launch to the home scene, in their order.
#pragma once

namespace sb {

void BuildFirstScene();
void BuildLogoScene();
void BuildIntroScene();

}  // namespace sb
