#pragma once

// How big amounts read on screen: the units table ("1.5M"), scientific ("1.5e6"),
// engineering ("1.5e6", exponents in steps of three) or generated letters ("1.5M", then aa, ab, …).
enum class NumberNotation : int { Suffix = 0, Scientific = 1, Engineering = 2, Letters = 3 };
