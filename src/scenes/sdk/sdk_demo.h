#pragma once

namespace sb {

// The developer's scene for trying each feature of the publisher's SDK.
void BuildSdkDemo();

}  // namespace sb
