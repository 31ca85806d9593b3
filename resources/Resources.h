#pragma once

// Makes the pictures compiled into the program available under ":/". Safe to call more than once.
void InitQuorlexResources();
