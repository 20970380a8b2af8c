#pragma once

// Asks the serial driver to hand over received characters at once. Common USB adapters otherwise
// hold a short answer back for their latency timer (16 ms). Silently does nothing where the
// driver or the system has no such setting (a pseudo-terminal, other systems).
void requestLowLatency(long long nativeHandle);
