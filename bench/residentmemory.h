#pragma once

// This process's resident memory in kB, as the kernel counts it; -1 if unknown.
long residentKb();
