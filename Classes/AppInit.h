#pragma once
// The engine's application-init hook: the host calls it once when the library starts.
void GameApplicationInit();
