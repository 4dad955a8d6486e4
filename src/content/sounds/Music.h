#pragma once

struct AudioClip;

// Sixteen bars that loop without a seam.
const AudioClip& Music();
