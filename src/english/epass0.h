// Pass 0: clause segmentation of the sentence (clause numbers in B140,
// clause-unit ends in B51, embedded parts).
#pragma once

int epass0();
