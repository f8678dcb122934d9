/*
 * Tells a free pooled mask (None) from one in use (Use).
 */
#pragma once

enum class UIMaskState : int { None = 0, Use = 1 };
