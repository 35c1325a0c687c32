#pragma once

// The pictures live in a static library; call before the first one is shown.
void initZelResources();
