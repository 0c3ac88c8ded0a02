#pragma once

namespace talvix {

/// Raises the stack-exhausted error when the stack is nearly full. Every function whose depth of
/// recursion depends on the user's input calls it. Enough is kept in reserve to show a dialog.
void verifie_pile();

}  // namespace talvix
